/*
 * Drives the game one frame at a time: takes the backend's input, runs the scene phases, routines
 * and tweens in a fixed order, then draws and presents. The constructor installs this
 * application's clock, pointer and assets as the current ones and keeps the earlier ones, which
 * the destructor puts back. Nested applications must therefore end in reverse order of creation.
 */
#include "engine/platform/Application.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Engine {

namespace {
Application* g_current = nullptr;
} // namespace

Application::Application(PlatformBackend& backend, std::filesystem::path contentRoot)
    : _backend(backend), _assets(std::move(contentRoot)), _scenes(_assets), _routines(_time),
      _previous(g_current), _previousTime(Time::SetCurrent(&_time)), _previousPointer(Pointer::SetPrimary(&_pointer)),
      _previousAssets(AssetDatabase::Current())
{
    g_current = this;
    AssetDatabase::SetCurrent(&_assets);
    _routines.SetFailureHandler([](const RoutineRunner::Failure& failure) {
        DebugLog::LogError("a routine failed: " + failure.message);
    });
}

Application::~Application()
{
    // Routines and tweens stop first, so whatever runs while they end still finds this application
    // current.
    _routines.StopAll();
    _tweens.KillAll();
    g_current = _previous;
    Pointer::SetPrimary(_previousPointer);
    AssetDatabase::SetCurrent(_previousAssets);
    Time::SetCurrent(_previousTime);
}

Application* Application::Current()
{
    return g_current;
}

void Application::ForEachScene(void (Scene::*moment)())
{
    // A snapshot, as moments may create the persistent scene or ask for loads.
    _frameScenes.clear();
    for (const auto& scene : _scenes.Scenes()) {
        _frameScenes.push_back(scene.get());
    }
    // A scene added during this phase is not visited here; the next phase takes a new snapshot
    // that includes it.
    for (Scene* scene : _frameScenes) {
        (scene->*moment)();
    }
}

void Application::AdvanceTweens()
{
    // A std::exception leaves Tick early and is logged here, so the frame still goes on to its
    // destruction and scene-loading steps.
    try {
        _tweens.Tick(_time.GetDeltaTime(), _time.GetUnscaledDeltaTime());
    } catch (const std::exception& error) {
        DebugLog::LogError(std::string("a tween callback failed: ") + error.what());
    }
}

bool Application::RunFrame()
{
    PlatformBackend::FrameInput input = _backend.BeginFrame(_time.GetTargetFrameRate());
    // Returns before the clock moves, and without calling the backend's EndFrame.
    if (input.quit) {
        return false;
    }
    _time.Advance(static_cast<float>(input.deltaSeconds));
    // A size with a zero or negative side keeps the last usable one.
    if (input.screenSize.x > 0 && input.screenSize.y > 0) {
        Screen::SetSize(input.screenSize.x, input.screenSize.y);
    }
    _pointer.Sample(input.pointer);

    _scenes.BeginFrame();
    earlyUpdate.Invoke();
    ForEachScene(&Scene::RunStarts);
    ForEachScene(&Scene::RunUpdates);
    _routines.Tick();
    ForEachScene(&Scene::RunLateUpdates);
    AdvanceTweens();
    ForEachScene(&Scene::FlushDestroyed);
    _scenes.EndFrame();
    endOfFrame.Invoke();

    if (_draw) {
        _draw();
    }
    _backend.EndFrame();
    return true;
}

int Application::RunFrames(int count)
{
    int ran = 0;
    while (ran < count && RunFrame()) {
        ++ran;
    }
    return ran;
}

void Application::Run()
{
    // Cleared on entry, so Run can be called again after a Quit; a Quit made before Run has no
    // effect.
    _quit = false;
    while (!_quit && RunFrame()) {
    }
}

} // namespace Tarnwick::Engine
