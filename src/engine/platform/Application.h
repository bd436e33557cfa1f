#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/SubscriberList.h"
#include "engine/input/Pointer.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace Tarnwick::Engine {

class PlatformBackend;
class Scene;

// The running game: its clock, pointer, content, scenes and routines, and the frame loop over a
// platform backend. While it lives it is the current application, and its clock, pointer and
// asset database are the ones Time::Current, Pointer::Primary and AssetDatabase::Current give.
//
// One frame, in this order:
//   1. the backend reports the time passed, the pointer and the screen size; the clock advances,
//      the pointer is sampled once for the whole frame, the screen size is set;
//   2. early-update subscribers run (input drivers: a touch seen in a frame is handled in it);
//   3. Start of every component created since the last frame, in every scene;
//   4. Update of every enabled component, scene by scene, in creation order;
//   5. routines resume;
//   6. LateUpdate of every enabled component;
//   7. tweens advance;
//   8. objects and components destroyed during the frame go (OnDisable, OnDestroy);
//   9. scene loads asked for during the frame happen;
//  10. end-of-frame subscribers run (saving what the frame changed, before anything of it shows);
//  11. the frame is drawn and shown.
class Application {
public:
    Application(PlatformBackend& backend, std::filesystem::path contentRoot);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // The application that runs now, or nullptr.
    static Application* Current();

    PlatformBackend& GetBackend() { return _backend; }
    Time& GetTime() { return _time; }
    Pointer& GetPointer() { return _pointer; }
    AssetDatabase& Assets() { return _assets; }
    SceneManager& Scenes() { return _scenes; }
    RoutineRunner& Routines() { return _routines; }
    TweenManager& Tweens() { return _tweens; }

    SubscriberList<> earlyUpdate;
    SubscriberList<> endOfFrame;
    // Draws the frame after everything else (the renderer); none in the headless build.
    void SetDrawHandler(std::function<void()> draw) { _draw = std::move(draw); }

    // Runs one frame; false when the backend asked to stop (the frame is then not run).
    bool RunFrame();
    // Runs up to `count` frames; returns how many ran.
    int RunFrames(int count);
    // Runs frames until the backend or Quit asks to stop.
    void Run();
    // Stops Run after the current frame.
    void Quit() { _quit = true; }

private:
    void ForEachScene(void (Scene::*moment)());
    void AdvanceTweens();

    PlatformBackend& _backend;
    Time _time;
    Pointer _pointer;
    AssetDatabase _assets;
    SceneManager _scenes;
    RoutineRunner _routines;
    TweenManager _tweens;
    std::function<void()> _draw;
    std::vector<Scene*> _frameScenes; // reused each phase, so a frame allocates nothing
    bool _quit = false;

    Application* _previous;
    Time* _previousTime;
    Pointer* _previousPointer;
    AssetDatabase* _previousAssets;
};

} // namespace Tarnwick::Engine
