/*
 * Covers the haptics engines and the reference that owns one of them. Triggering is observed
 * through captured log entries, since the logging engine's only visible effect here is the text it
 * writes. The reference is checked for writing its engine as JSON with a type name and for copying
 * it into an independent object; both tests register the haptics types before they use it.
 */
#include "framework/haptics/Haptics.h"
#include "framework/haptics/HapticsEngineReference.h"
#include "framework/haptics/PresetHapticsEngine.h"

#include "engine/log/LogCapture.h"
#include "engine/reflection/ContentReader.h"
#include "framework/haptics/HapticsTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

// The texts the logging engine wrote, in order.
std::vector<std::string> Texts(const LogCapture& log)
{
    std::vector<std::string> texts;
    for (const Engine::LogEntry& entry : log.Entries()) {
        texts.push_back(entry.text);
    }
    return texts;
}

TEST(HapticsTest, EachKindWritesItsTextWhileActive)
{
    struct Case {
        HapticType kind;
        const char* text;
    };
    const Case cases[] = {{HapticType::LIGHT, "Light"},
                          {HapticType::MEDIUM, "Medium"},
                          {HapticType::HEAVY, "Haeavy"},
                          {HapticType::SUCCESS, "Success"},
                          {HapticType::FAIL, "Failure"}};
    for (const Case& c : cases) {
        Haptics haptics;
        // A new capture for each kind keeps the texts of the earlier ones out of the comparison.
        LogCapture log;
        haptics.Trigger(c.kind);
        haptics.SetActive(false);
        // The second trigger comes after switching off and must add nothing, so the log still
        // holds a single text.
        haptics.Trigger(c.kind);
        EXPECT_EQ(Texts(log), std::vector<std::string>{c.text});
    }
}

TEST(HapticsTest, AValueThatIsNoKindIsReported)
{
    struct Case {
        const char* engine;
        std::shared_ptr<IHaptics> haptics;
    };
    const Case cases[] = {{"Haptics", std::make_shared<Haptics>()},
                          {"PresetHapticsEngine", std::make_shared<PresetHapticsEngine>()}};
    for (const Case& c : cases) {
        LogCapture log;
        // The number 7 matches no kind. Both engines must report it once, with their own name and
        // the number, instead of ignoring it silently.
        c.haptics->Trigger(static_cast<HapticType>(7));
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u) << c.engine;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(c.engine) + ": 7 is not a haptic kind")) << c.engine;
    }
}

// Turns references to engine objects into JSON null; the engines written below have no such fields
// in their expected output.
class NoWriter final : public Engine::ContentWriter {
public:
    nlohmann::json WriteReference(const Engine::Object*) override { return nullptr; }
};

// Answers that no object has a copy, which is enough here because the copied engine's only checked
// state is a plain flag.
class NoClones final : public Engine::CloneMap {
public:
    std::shared_ptr<Engine::Object> CopyOf(const Engine::Object*) const override { return nullptr; }
};

TEST(HapticsEngineReferenceTest, WritesTheEngineWithItsTypeAndFields)
{
    RegisterHapticsTypes();
    NoWriter writer;
    HapticsEngineReference reference;
    // A reference without an engine is written as JSON null, not as an empty object.
    EXPECT_EQ(reference.WriteContent(writer), nullptr);

    reference.Set(std::make_shared<PresetHapticsEngine>());
    // This engine contributes no fields, so the type name stands alone. It is still needed to tell
    // which class to create when reading.
    EXPECT_EQ(reference.WriteContent(writer), nlohmann::json::parse(R"({"$type": "PresetHapticsEngine"})"));

    auto haptics = std::make_shared<Haptics>();
    haptics->SetActive(false);
    reference.Set(haptics);
    EXPECT_EQ(reference.WriteContent(writer), nlohmann::json::parse(R"({"$type": "Haptics", "_active": false})"));
}

TEST(HapticsEngineReferenceTest, ACopyHasAnEngineOfItsOwn)
{
    RegisterHapticsTypes();
    auto haptics = std::make_shared<Haptics>();
    // A new engine starts active, so an inactive copy can only have got its state from the
    // original.
    haptics->SetActive(false);
    HapticsEngineReference original;
    original.Set(haptics);

    HapticsEngineReference copy;
    copy.CopyContent(original, NoClones());
    // The cast checks that the copy has the same concrete class, not just the common interface.
    auto* copied = dynamic_cast<Haptics*>(copy.Get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, haptics.get());
    EXPECT_FALSE(copied->IsActive());

    // Switching the copy on must leave the original off; a shared engine would change both.
    copied->SetActive(true);
    EXPECT_FALSE(haptics->IsActive());
}

} // namespace
} // namespace Tarnwick::Framework
