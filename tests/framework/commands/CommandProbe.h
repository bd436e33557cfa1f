#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetObject.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "framework/commands/CommandTypes.h"
#include "framework/commands/CommandWithTSO.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework::CommandTesting {

// Every call the command tests observe, in order.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// An asset whose methods content binds; each call is noted as "<asset name>" or
// "<asset name>: <argument>". "Throw" throws std::runtime_error("<asset name> failed").
class ProbeSO final : public Engine::AssetObject {
public:
    void Plain() { Calls().push_back(GetName()); }
    void Int(int value) { Calls().push_back(GetName() + ": " + std::to_string(value)); }
    void Throw() { throw std::runtime_error(GetName() + " failed"); }
};

// Commands with a payload that note what they run with.
class IntNoteCommandSO final : public CommandSO<int> {
public:
    void Execute(int data) override { Calls().push_back(GetName() + ": " + std::to_string(data)); }
};
class TextNoteCommandSO final : public CommandSO<std::string> {
public:
    void Execute(std::string data) override { Calls().push_back(GetName() + ": \"" + data + "\""); }
};

inline void RegisterTestTypes()
{
    RegisterFrameworkTypes();
    RegisterCommandTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterObject<ProbeSO, Engine::AssetObject>("TestCommandProbeSO")
        .Method("Plain", &ProbeSO::Plain)
        .Method("Int", &ProbeSO::Int)
        .Method("Throw", &ProbeSO::Throw);
    CommandSO<int>::RegisterAs<IntNoteCommandSO>(registry, "TestIntNoteCommandSO");
    CommandSO<std::string>::RegisterAs<TextNoteCommandSO>(registry, "TestTextNoteCommandSO");
}

// One editor-bound entry calling `method` on the asset at `path` ("mode": `mode`, with
// `value` as the constant when it is not empty).
inline std::string Entry(const std::string& path, const std::string& method, const std::string& mode = "none",
                         const std::string& value = "")
{
    std::string entry = R"({"target": {"$ref": ")" + path + R"("}, "method": ")" + method + R"(", "mode": ")" + mode + "\"";
    if (!value.empty()) {
        entry += R"(, "value": )" + value;
    }
    return entry + "}";
}

// A callback list of the given entries.
inline std::string List(const std::vector<std::string>& entries)
{
    std::string list = R"({"entries": [)";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        list += (i == 0 ? "" : ", ") + entries[i];
    }
    return list + "]}";
}

// A GameCommandSO file whose list holds the given entries.
inline std::string GameCommand(const std::vector<std::string>& entries)
{
    return R"({"$type": "GameCommandSO", "_onExecute": )" + List(entries) + "}";
}

// Content in a temporary folder, with the probes "probes/First.json", "probes/Second.json" and
// "probes/Third.json" written and the calls cleared.
class CommandContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }
    void SetUp() override
    {
        Calls().clear();
        for (const char* name : {"First", "Second", "Third"}) {
            folder.Write(std::string("probes/") + name + ".json", R"({"$type": "TestCommandProbeSO"})");
        }
    }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return database.Load<T>(path);
    }

    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

} // namespace Tarnwick::Framework::CommandTesting
