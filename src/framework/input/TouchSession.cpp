/*
 * Prepares both ends of a session so that they start alike: recording notes the scene, stored
 * values, level and seed, and replaying puts the values, level and seed back. Recording also hooks
 * a touch input system and a recorder into the application, both working on the one recording
 * object, which holds the notes and the samples together.
 */
#include "framework/input/TouchSession.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Random.h"
#include "framework/input/TouchInputSystemSO.h"
#include "framework/input/TouchSessionRecording.h"
#include "framework/input/TouchStateRecorder.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"

namespace Tarnwick::Framework {

void TouchSession::BeginRecording(Engine::Application& application,
                                  const std::shared_ptr<TouchSessionRecording>& recording, const std::string& scene,
                                  std::uint32_t seed, const Engine::KeyValueMap& storedValues)
{
    recording->SetScene(scene);
    recording->SetStartValues(storedValues);
    // The level is read through the same service and path that BeginReplay writes it to.
    recording->SetStoredLevel(application.Assets().Load<LevelServiceSO>(LevelServicePath)->CurrentLevel());
    recording->SetRandomSeed(seed);
    Engine::Random::InitState(seed);

    // Loading enables it, so the touch driver ticks it with each frame's pointer sample.
    auto input = std::make_shared<TouchInputSystemSO>();
    application.Assets().Add(RecordedInputPath, input);

    // Made inactive, so that it wakes (and empties the recording) with its references set.
    Engine::SceneObject& object = application.Scenes().PersistentScene().CreateObject("TouchStateRecorder");
    object.SetActive(false);
    TouchStateRecorder& recorder = *object.AddComponent<TouchStateRecorder>();
    recorder.SetMode(TouchStateRecorder::Mode::RECORDING);
    recorder.SetTouchInputSystem(input);
    recorder.SetTouchInputSystemRecorder(recording);
    recorder.SetRecordingActive(true);
    // Waking the recorder comes last. TouchInputSystemRecorder::Clear drops only the touch
    // samples, so the scene, start values, level and seed noted above are not lost with them.
    object.SetActive(true);
}

void TouchSession::BeginReplay(Engine::Application& application, const TouchSessionRecording& recording)
{
    Engine::Random::InitState(recording.GetRandomSeed());
    // Start values go in before the level number, so the level set below has the last word if both
    // reach the same entry.
    recording.StoreStartValues(KeyValueStores::Current());
    application.Assets().Load<LevelServiceSO>(LevelServicePath)->SetCurrentLevel(recording.GetStoredLevel());
}

} // namespace Tarnwick::Framework
