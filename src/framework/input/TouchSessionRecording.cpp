/*
 * Holds a play session as data and moves it to and from a JSON file. Frame times are kept for each
 * frame, while screen sizes and wheel turns are kept sparsely, as entries tagged with the frame
 * they belong to, and looked up by binary search. During recording AddFrame opens a frame and
 * AddWheelTurn then adds to it. Frame numbers start at 1 throughout. LoadFile runs Check before it
 * hands a recording out, and the lookups rely on the order and counts that Check enforces.
 */
#include "framework/input/TouchSessionRecording.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/input/PointerSample.h"
#include "engine/reflection/ContentError.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/ObjectFields.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/AtomicFileWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <set>
#include <system_error>

namespace Tarnwick::Framework {

namespace {

// A recording holds no references, so there is none to write or to remap.
class NoReferences final : public Engine::ContentWriter {
public:
    // Writes null for a reference, should the field writer ever ask for one.
    nlohmann::json WriteReference(const Engine::Object*) override { return nullptr; }
};

class NoClones final : public Engine::CloneMap {
public:
    std::shared_ptr<Engine::Object> CopyOf(const Engine::Object*) const override { return nullptr; }
};

std::string Number(double value)
{
    // JSON spelling keeps the digits needed to tell close values apart, for use in error messages:
    // 2 comes out as 2.0, and a value that is not finite as null.
    return nlohmann::json(value).dump();
}

bool IsFileCoordinate(float value)
{
    // The limit counts for both signs and is itself allowed.
    return std::isfinite(value) && std::abs(value) <= Engine::PointerSample::MaxFileCoordinate;
}

} // namespace

void TouchSessionRecording::AddFrame(float deltaSeconds, glm::ivec2 screenSize)
{
    // Pushed first, so that FrameCount() below is already the number of this frame: 1 for the
    // first.
    frameSeconds.push_back(deltaSeconds);
    // Only a change is stored. Three frames at 800 by 600 followed by one at 600 by 800 leave two
    // entries, for frames 1 and 4. The first frame always gets an entry, which Check requires.
    const bool changed = screenSizes.empty() || screenSizes.back().width != screenSize.x ||
                         screenSizes.back().height != screenSize.y;
    if (changed) {
        screenSizes.push_back(ScreenSizeChange{FrameCount(), screenSize.x, screenSize.y});
    }
}

void TouchSessionRecording::SetStartValues(const Engine::KeyValueMap& values)
{
    // Cleared first, so a second call replaces the values instead of adding keys twice, which
    // CheckStartValues would refuse.
    startValues.clear();
    for (const auto& [key, value] : values) {
        startValues.push_back(RecordedStoreValue::Of(key, value));
    }
}

void TouchSessionRecording::StoreStartValues(Engine::IKeyValueStore& store) const
{
    // Entries of the store whose keys the recording does not hold are left as they are.
    for (const RecordedStoreValue& value : startValues) {
        value.StoreIn(store);
    }
}

void TouchSessionRecording::AddWheelTurn(glm::vec2 steps)
{
    // Call it after AddFrame and at most once per frame: the turn is filed under the latest frame,
    // and CheckWheelTurns refuses two turns for one frame. Frames without a turn store nothing.
    if (steps != glm::vec2(0.0f, 0.0f)) {
        wheelTurns.push_back(WheelTurn{FrameCount(), steps});
    }
}

glm::vec2 TouchSessionRecording::WheelTurnOf(int frame) const
{
    // Finds the first turn at or after the frame. With turns at frames 3 and 8, asking for 5 lands
    // on 8, which is not a match, so the result is (0, 0); asking for 8 gives its steps.
    const auto at = std::lower_bound(wheelTurns.begin(), wheelTurns.end(), frame,
                                     [](const WheelTurn& turn, int wanted) { return turn.frame < wanted; });
    return at != wheelTurns.end() && at->frame == frame ? at->steps : glm::vec2(0.0f, 0.0f);
}

float TouchSessionRecording::FrameSecondsOf(int frame) const
{
    // at() throws std::out_of_range for a frame past the end, and also for frame 0, whose index
    // wraps round to a huge number.
    return frameSeconds.at(static_cast<std::size_t>(frame - 1));
}

glm::ivec2 TouchSessionRecording::ScreenSizeOf(int frame) const
{
    // The last change at or before the frame.
    const auto after = std::upper_bound(screenSizes.begin(), screenSizes.end(), frame,
                                        [](int wanted, const ScreenSizeChange& change) { return wanted < change.frame; });
    // No entry at or before the frame, as in an empty recording: (0, 0) stands for no known size.
    if (after == screenSizes.begin()) {
        return glm::ivec2(0, 0);
    }
    // With entries for frames 1 and 50, frame 49 stops at the second entry and steps back to the
    // first; frame 50 runs to the end and steps back to the second.
    const ScreenSizeChange& change = *(after - 1);
    return glm::ivec2(change.width, change.height);
}

// Throws Engine::ContentError at the first fault found, with the JSON path of the value at fault,
// so later faults show up only once earlier ones are mended. The path's indices start at 0, while
// frame numbers in the messages start at 1.
void TouchSessionRecording::Check(const std::string& file) const
{
    const auto fail = [&file](const std::string& path, const std::string& message) {
        throw Engine::ContentError(file, path, message);
    };
    if (storedLevel < 1) {
        fail("/storedLevel", "the stored level must be 1 or more, found " + std::to_string(storedLevel));
    }
    for (std::size_t i = 0; i < frameSeconds.size(); ++i) {
        // Zero is allowed, for a frame that covers no time; negative, infinite and NaN times are
        // refused.
        if (!std::isfinite(frameSeconds[i]) || frameSeconds[i] < 0.0f) {
            fail("/frameSeconds/" + std::to_string(i),
                 "a frame time must be a finite number of seconds, 0 or more, found " + Number(frameSeconds[i]));
        }
    }
    const std::vector<TouchState>& states = TouchStates();
    for (std::size_t i = 0; i < states.size(); ++i) {
        const glm::vec2 position = states[i].GetMousePosition();
        if (!IsFileCoordinate(position.x) || !IsFileCoordinate(position.y)) {
            fail("/touchStates/" + std::to_string(i) + "/mousePosition",
                 "a position must be finite pixels within " +
                     std::to_string(static_cast<int>(Engine::PointerSample::MaxFileCoordinate)) + " of 0, found (" +
                     Number(position.x) + ", " + Number(position.y) + ")");
        }
    }
    // Samples and frame times are added by different objects while recording, so their counts are
    // compared here. The replay indexes the samples by frame number and depends on the match.
    if (states.size() != frameSeconds.size()) {
        fail("/touchStates", "holds " + std::to_string(states.size()) + " touch samples for " +
                                 std::to_string(frameSeconds.size()) + " frames; a recording has one of each per frame");
    }
    if (!frameSeconds.empty() && screenSizes.empty()) {
        fail("/screenSizes", "a recording of frames needs the screen size of frame 1");
    }
    for (std::size_t i = 0; i < screenSizes.size(); ++i) {
        const ScreenSizeChange& change = screenSizes[i];
        const std::string path = "/screenSizes/" + std::to_string(i);
        // Without an entry for frame 1, ScreenSizeOf would give (0, 0) for the frames before the
        // first entry.
        if (i == 0 && change.frame != 1) {
            fail(path + "/frame", "the first screen size must be the one of frame 1, found frame " +
                                      std::to_string(change.frame));
        }
        // Strictly rising frames are what the binary search in ScreenSizeOf needs; two entries for
        // one frame would also leave the first without effect.
        if (i > 0 && change.frame <= screenSizes[i - 1].frame) {
            fail(path + "/frame", "screen sizes must be in frame order, each from a later frame than the one "
                                  "before, found frame " + std::to_string(change.frame) + " after frame " +
                                      std::to_string(screenSizes[i - 1].frame));
        }
        if (change.width < 1 || change.height < 1 || change.width > MaxScreenSide || change.height > MaxScreenSide) {
            fail(path, "a screen size must be from 1 by 1 to " + std::to_string(MaxScreenSide) + " by " +
                           std::to_string(MaxScreenSide) + " pixels, found " + std::to_string(change.width) + " by " +
                           std::to_string(change.height));
        }
    }
    CheckWheelTurns(file);
    CheckStartValues(file);
}

void TouchSessionRecording::CheckWheelTurns(const std::string& file) const
{
    const auto isSteps = [](float value) {
        return std::isfinite(value) && std::abs(value) <= Engine::PointerSample::MaxFileWheelSteps;
    };
    for (std::size_t i = 0; i < wheelTurns.size(); ++i) {
        const WheelTurn& turn = wheelTurns[i];
        const std::string path = "/wheelTurns/" + std::to_string(i);
        // After a turn on frame 7 the next may be on frame 8 at the earliest. This one comparison
        // covers both the order and the rule of one turn per frame, on which the search in
        // WheelTurnOf rests.
        const int earliest = i == 0 ? 1 : wheelTurns[i - 1].frame + 1;
        if (turn.frame < earliest || turn.frame > FrameCount()) {
            throw Engine::ContentError(file, path + "/frame",
                                       "wheel turns must be in frame order, one per frame, within the " +
                                           std::to_string(FrameCount()) + " recorded frames, found frame " +
                                           std::to_string(turn.frame));
        }
        if (!isSteps(turn.steps.x) || !isSteps(turn.steps.y)) {
            throw Engine::ContentError(file, path + "/steps",
                                       "a wheel turn must be finite steps within " +
                                           std::to_string(static_cast<int>(Engine::PointerSample::MaxFileWheelSteps)) +
                                           " of 0, found (" + Number(turn.steps.x) + ", " + Number(turn.steps.y) + ")");
        }
    }
}

void TouchSessionRecording::CheckStartValues(const std::string& file) const
{
    std::set<std::string> keys;
    for (std::size_t i = 0; i < startValues.size(); ++i) {
        const RecordedStoreValue& value = startValues[i];
        const std::string path = "/startValues/" + std::to_string(i);
        if (value.key.empty()) {
            throw Engine::ContentError(file, path + "/key", "a start value needs a key");
        }
        // insert reports false for a key already seen. StoreStartValues writes the entries in
        // turn, so with a repeated key the later value would replace the earlier one.
        if (!keys.insert(value.key).second) {
            throw Engine::ContentError(file, path + "/key", "the key \"" + value.key + "\" is given twice");
        }
        if (!value.HasKnownKind()) {
            throw Engine::ContentError(file, path + "/kind",
                                       "a start value's kind is \"int\", \"float\" or \"string\", found \"" +
                                           value.kind + "\"");
        }
        // Only the float kind is tested, since floatValue has no bearing on an entry of another
        // kind.
        if (value.kind == RecordedStoreValue::FloatKind && !std::isfinite(value.floatValue)) {
            throw Engine::ContentError(file, path + "/float",
                                       "a float start value must be a finite number, found " + Number(value.floatValue));
        }
    }
}

// Lays the text out by hand so that each array element has a line of its own, which keeps a long
// recording readable and easy to compare. Two frame times of 0.5 and 0.25 become an opening
// bracket, a line for each number and a closing bracket.
std::string TouchSessionRecording::ToText() const
{
    NoReferences writer;
    const nlohmann::json fields = Engine::ObjectFields::Write(*this, writer);
    // The type name leads the text. The fields follow in alphabetical order, as nlohmann::json
    // keeps its object keys sorted, and each begins with the comma that ends the line before it.
    std::string text = "{\n  \"$type\": " + nlohmann::json(GetTypeInfo().Name()).dump();
    for (const auto& [key, value] : fields.items()) {
        text += ",\n  " + nlohmann::json(key).dump() + ": ";
        // Plain values and empty arrays stay on the key's line; an empty array is written as [].
        if (!value.is_array() || value.empty()) {
            text += value.dump();
            continue;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Each element is dumped compactly, so one that is itself an object still takes a
            // single line.
            text += (i == 0 ? "[\n    " : ",\n    ") + value[i].dump();
        }
        text += "\n  ]";
    }
    return text + "\n}\n";
}

void TouchSessionRecording::SaveFile(const std::filesystem::path& file) const
{
    std::error_code folderError;
    // A bare file name has no parent folder to make, and folderError then stays clear.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), folderError);
    }
    // The error code is tested and not the call's result, because create_directories also returns
    // false when the folder already exists.
    if (folderError) {
        throw std::runtime_error("cannot make the folder of the recording \"" + file.string() +
                                 "\": " + folderError.message());
    }
    std::string error;
    if (!Engine::AtomicFileWriter::Write(file, ToText(), error)) {
        throw std::runtime_error("cannot write the recording: " + error);
    }
}

std::shared_ptr<TouchSessionRecording> TouchSessionRecording::LoadFile(const std::filesystem::path& file)
{
    const std::string name = file.string();
    // The comparison is exact, so an extension in capitals is refused too.
    if (file.extension() != ".json") {
        throw std::invalid_argument("the recording \"" + name + "\" is not a .json file");
    }
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined gets the same message as one that does not exist.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::invalid_argument("the recording \"" + name + "\" does not exist or is not a file");
    }
    auto recording = std::make_shared<TouchSessionRecording>();
    try {
        // A database of its own, over the recording's folder: the file is read as any asset,
        // and its copy outlives the database.
        Engine::AssetDatabase database(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
        // The database is rooted at the file's folder, so it is asked for the file name alone:
        // runs/a.json is loaded as a.json from runs.
        const Engine::Ref<TouchSessionRecording> loaded =
            database.Load<TouchSessionRecording>(file.filename().generic_string());
        Engine::ObjectFields::Copy(*loaded, *recording, NoClones());
    } catch (const Engine::ContentError& fault) {
        // The database knows the file only by its name within the folder; the fault is thrown
        // again with the path the caller gave, keeping its JSON path and message.
        throw Engine::ContentError(name, fault.JsonPath(), fault.Message());
    }
    // Outside the try block, since Check already reports faults under the caller's path.
    recording->Check(name);
    return recording;
}

void TouchSessionRecording::Register(Engine::TypeRegistry& registry)
{
    // The element types of the array fields are registered along with the recording. The fields
    // below are only those this class adds: touchStates and currentCursor are listed by
    // TouchInputSystemRecorder::Register, which this method does not call.
    ScreenSizeChange::Register(registry);
    WheelTurn::Register(registry);
    RecordedStoreValue::Register(registry);
    registry.RegisterObject<TouchSessionRecording, TouchInputSystemRecorder>("TouchSessionRecording")
        .Field("scene", &TouchSessionRecording::scene)
        .Field("storedLevel", &TouchSessionRecording::storedLevel)
        .Field("startValues", &TouchSessionRecording::startValues)
        .Field("randomSeed", &TouchSessionRecording::randomSeed)
        .Field("frameSeconds", &TouchSessionRecording::frameSeconds)
        .Field("screenSizes", &TouchSessionRecording::screenSizes)
        .Field("wheelTurns", &TouchSessionRecording::wheelTurns);
}

} // namespace Tarnwick::Framework
