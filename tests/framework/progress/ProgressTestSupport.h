#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetObject.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/commands/CommandProbe.h"
#include "framework/progress/LevelProgressionData.h"
#include "framework/progress/ProgressTypes.h"
#include "framework/progress/recipes/ILevel.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Framework::ProgressTesting {

using CommandTesting::Calls;
using CommandTesting::Entry;
using CommandTesting::List;

// Receives the progressions and built levels content binds to it.
class PayloadProbeSO final : public Engine::AssetObject {
public:
    void Progression(LevelProgressionData data) { progressions.push_back(data); }
    void Level(Engine::Ref<ILevel> level) { levels.push_back(level); }

    std::vector<LevelProgressionData> progressions;
    std::vector<Engine::Ref<ILevel>> levels;
};

inline void RegisterPayloadProbe()
{
    Engine::TypeRegistry::Instance()
        .RegisterObject<PayloadProbeSO, Engine::AssetObject>("TestPayloadProbeSO")
        .Method("Progression", &PayloadProbeSO::Progression)
        .Method("Level", &PayloadProbeSO::Level);
}

inline const std::string First = "probes/First.json";
inline const std::string Second = "probes/Second.json";
inline const std::string Third = "probes/Third.json";

// A fresh in-memory store made current, and content in a temporary folder with the probes
// "probes/First.json", "probes/Second.json" and "probes/Third.json" (whose "Int" and "Plain"
// calls land in Calls()).
class ProgressTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CommandTesting::RegisterTestTypes();
        RegisterProgressTypes();
        RegisterPayloadProbe();
    }

    void SetUp() override
    {
        Calls().clear();
        for (const std::string& probe : {First, Second, Third}) {
            folder.Write(probe, R"({"$type": "TestCommandProbeSO"})");
        }
    }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return database.Load<T>(path);
    }

    // A list of one entry passing its payload to the probe's "Int".
    static std::string IntsTo(const std::string& probe) { return List({Entry(probe, "Int", "payload")}); }

    Engine::MemoryKeyValueStore store;
    CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

} // namespace Tarnwick::Framework::ProgressTesting
