#pragma once

#include "framework/input/ScreenSizeChange.h"
#include "framework/input/TouchInputSystemRecorder.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A recorded play session: the touch sample of every frame (the recorder's store) and what else
// a replay needs to reach the same result.
//
// - Where it began: the scene, the level number that was stored (the game reads it from the
//   player's progress as the scene loads) and the seed the engine's random source started from.
// - What each frame saw of the platform: the real time the frame covered, since tweens and
//   timers follow it and native frames take uneven times, and the screen size (when it changed),
//   since touches are in pixels and the camera fits the board to the screen.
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

    // Appends the next frame: the seconds it covered and its screen size in pixels (kept only
    // when it differs from the previous frame's).
    void AddFrame(float deltaSeconds, glm::ivec2 screenSize);
    int FrameCount() const { return static_cast<int>(frameSeconds.size()); }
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
    // frame 1, are out of frame order or are outside 1 to MaxScreenSide pixels a side. (Reading
    // the file already refuses touch states outside the enumeration.)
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
    // "storedLevel", "randomSeed", "frameSeconds" and "screenSizes".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string scene;
    int storedLevel = 1;
    std::uint32_t randomSeed = 0;
    std::vector<float> frameSeconds;
    std::vector<ScreenSizeChange> screenSizes;
};

} // namespace Tarnwick::Framework
