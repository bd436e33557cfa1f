#pragma once

#include "engine/callbacks/Delegate.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/time/Time.h"
#include "framework/input/InputTypes.h"
#include "framework/input/TouchInput.h"
#include "framework/input/TouchInputSystemSO.h"
#include "framework/input/TouchInputSystemSO.TouchInputManager.h"
#include "support/TemporaryFolder.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Tarnwick::Framework {

// One touch event as a handler saw it: which system raised what, in which frame, with what.
struct TouchEvent {
    std::string system;
    std::string kind; // "begin", "touching", "release" or "cancel"
    int frame = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 deltaSinceBegin{0.0f};

    bool operator==(const TouchEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TouchEvent& event)
{
    return out << event.system << " " << event.kind << " in frame " << event.frame << " at (" << event.position.x
               << ", " << event.position.y << ") delta (" << event.delta.x << ", " << event.delta.y
               << ") since begin (" << event.deltaSinceBegin.x << ", " << event.deltaSinceBegin.y << ")";
}

// Records every event of the systems it follows, in the order they were raised.
class TouchEventLog {
public:
    void Follow(TouchInputSystemSO& system)
    {
        system.OnTouchBegin.Add(Handler(system.GetName(), "begin"));
        system.OnTouching.Add(Handler(system.GetName(), "touching"));
        system.OnRelease.Add(Handler(system.GetName(), "release"));
        system.OnCancel.Add(Handler(system.GetName(), "cancel"));
    }

    std::vector<TouchEvent> events;

private:
    Engine::Delegate<void(TouchInput)> Handler(std::string system, std::string kind)
    {
        return Engine::Delegate<void(TouchInput)>::FromCallable([this, system, kind](TouchInput input) {
            events.push_back(TouchEvent{system, kind, Engine::Time::Current().GetFrameCount(), input.Position,
                                        input.Delta, input.DeltaSinceBegin});
        });
    }
};

// A running application over the headless backend with a scripted pointer; touch input systems
// are loaded from content files written into a temporary content folder.
class TouchFrameLoop : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterInputTypes(); }

    // Loads "input/<name>.json", a TouchInputSystemSO with the given extra JSON members.
    TouchInputSystemSO& LoadSystem(const std::string& name, const std::string& members = "")
    {
        const std::string path = "input/" + name + ".json";
        folder.Write(path, "{\"$type\": \"TouchInputSystemSO\"" + (members.empty() ? "" : ", " + members) + "}");
        return *app.Assets().Load<TouchInputSystemSO>(path);
    }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend{{1000, 2000}};
    TouchEventLog log;
    Engine::Application app{backend, folder.Path()};
};

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what)
{
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-6f)))
        << what << ": (" << actual.x << ", " << actual.y << "), expected (" << expected.x << ", " << expected.y << ")";
}

} // namespace Tarnwick::Framework
