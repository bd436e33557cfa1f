#pragma once

#include "engine/storage/KeyValue.h"
#include "framework/input/RecordedStoreValue.h"
#include "framework/input/ScreenSizeChange.h"
#include "framework/input/TouchInputSystemRecorder.h"
#include "framework/input/WheelTurn.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {
class IKeyValueStore;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// A recorded play session: the touch sample of every frame (the recorder's store) and what else
// a replay needs to reach the same result.
//
// - Where it began: the scene, every value the player's store held (the furthest level reached,
//   the results of the levels won, what was shown once: what the scenes read as they load), the
//   level number among them, and the seed the engine's random source started from.
// - What each frame saw of the platform: the real time the frame covered, since tweens and
//   timers follow it and native frames take uneven times, the screen size (when it changed),
//   since touches are in pixels and the camera fits the board to the screen, and the wheel's
//   turns (in the frames it turned), since they scroll what the touches then hit.
//
// Frames are counted from 1 as the engine counts them. A recording is kept as an asset file of
// its own (`"$type": "TouchSessionRecording"`) that any asset database can load.
class TouchSessionRecording final : public TouchInputSystemRecorder {
public:
    // The largest screen side a recording may give, in pixels.
    static constexpr int MaxScreenSide = 16384;

    const std::string& GetScene() const { return scene; }
    void SetScene(std::string value) { scene = std::move(value); }
    int GetStoredLevel() const { return storedLevel; }
    void SetStoredLevel(int value) { storedLevel = value; }
    std::uint32_t GetRandomSeed() const { return randomSeed; }
    void SetRandomSeed(std::uint32_t value) { randomSeed = value; }

    // The values the store held as the session began (none for a recording made before they
    // were kept: its replay starts from whatever its store holds).
    void SetStartValues(const Engine::KeyValueMap& values);
    const std::vector<RecordedStoreValue>& StartValues() const { return startValues; }
    // Sets every start value in `store`, over what it holds.
    void StoreStartValues(Engine::IKeyValueStore& store) const;

    // Appends the next frame: the seconds it covered and its screen size in pixels (kept only
    // when it differs from the previous frame's).
    void AddFrame(float deltaSeconds, glm::ivec2 screenSize);
    int FrameCount() const { return static_cast<int>(frameSeconds.size()); }
    // The wheel turned by `steps` in the last frame added; nothing is kept for (0, 0).
    void AddWheelTurn(glm::vec2 steps);
    // The wheel's turn in frame 1 to FrameCount(); (0, 0) when it did not turn.
    glm::vec2 WheelTurnOf(int frame) const;
    const std::vector<WheelTurn>& WheelTurns() const { return wheelTurns; }
    // Of frame 1 to FrameCount().
    float FrameSecondsOf(int frame) const;
    // The screen size of frame 1 to FrameCount(); (0, 0) when none is recorded.
    glm::ivec2 ScreenSizeOf(int frame) const;
    const std::vector<float>& FrameSeconds() const { return frameSeconds; }
    const std::vector<ScreenSizeChange>& ScreenSizes() const { return screenSizes; }

    // Throws Engine::ContentError naming `file` and the JSON path of the first value a replay
    // cannot use: a stored level below 1, a frame time that is negative or not a number, a touch
    // sample count that is not the frame count, a touch position that is not finite or lies
    // further than PointerSample::MaxFileCoordinate from 0, screen sizes that do not start at
    // frame 1, are out of frame order or are outside 1 to MaxScreenSide pixels a side, wheel
    // turns out of frame order, outside the recorded frames or not finite steps within
    // PointerSample::MaxFileWheelSteps, a start value without a key, of an unknown kind or a float
    // that is not finite, and a key given twice. (Reading the file already refuses touch states
    // outside the enumeration.)
    void Check(const std::string& file) const;

    // The asset file's text: one member per line, and one array element per line.
    std::string ToText() const;
    // Writes ToText() atomically (AtomicFileWriter), making the file's folder when it is missing.
    // Throws std::runtime_error naming the file and the step that failed.
    void SaveFile(const std::filesystem::path& file) const;
    // Loads a recording file from anywhere (through an asset database over its folder) and
    // checks it. Throws std::invalid_argument for a missing file or a name not ending in ".json",
    // and Engine::ContentError, naming the file, for a faulty one.
    static std::shared_ptr<TouchSessionRecording> LoadFile(const std::filesystem::path& file);

    // Registers "TouchSessionRecording" (a TouchInputSystemRecorder) with its fields "scene",
    // "storedLevel", "startValues", "randomSeed", "frameSeconds", "screenSizes" and "wheelTurns".
    static void Register(Engine::TypeRegistry& registry);

private:
    void CheckStartValues(const std::string& file) const;
    void CheckWheelTurns(const std::string& file) const;

    std::string scene;
    int storedLevel = 1;
    std::vector<RecordedStoreValue> startValues;
    std::uint32_t randomSeed = 0;
    std::vector<float> frameSeconds;
    std::vector<ScreenSizeChange> screenSizes;
    std::vector<WheelTurn> wheelTurns;
};

} // namespace Tarnwick::Framework
