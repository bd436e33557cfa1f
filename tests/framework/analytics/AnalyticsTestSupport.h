#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "RecordingAnalyticsServiceSO.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Framework::AnalyticsTesting {

using Strings = std::vector<std::string>;

// The gates of a back-end entry that lets every report through.
inline const std::string AllGates =
    R"("CanSentProgressionEvents": true, "CanSentCustomEvents": true, "CanSentPurchaseEvent": true)";

// A fresh in-memory store made current, and content in a temporary folder with three recording
// back-ends, "backends/A.json", "backends/B.json" and "backends/C.json".
class AnalyticsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RecordingAnalyticsServiceSO::Register(); }

    void SetUp() override
    {
        for (const char* name : {"A", "B", "C"}) {
            Write(std::string("backends/") + name + ".json", R"({"$type": "TestRecordingAnalyticsServiceSO"})");
        }
    }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return database.Load<T>(path);
    }

    RecordingAnalyticsServiceSO& Backend(const std::string& name)
    {
        return *Load<RecordingAnalyticsServiceSO>("backends/" + name + ".json");
    }

    // A composite analytics service file with the given entries (JSON objects).
    static std::string Composite(const Strings& entries, bool autoInitialize = false)
    {
        std::string list;
        for (const std::string& entry : entries) {
            list += (list.empty() ? "" : ", ") + entry;
        }
        return R"({"$type": "AnalyticsServiceSO", "_autoInitialize": )" + std::string(autoInitialize ? "true" : "false") +
               R"(, "_concreteServices": [)" + list + "]}";
    }

    // An entry for the back-end at `path`; `gates` holds the gate members, such as
    // R"("CanSentCustomEvents": true)".
    static std::string Config(const std::string& path, const std::string& gates)
    {
        return R"({"Service": {"$ref": ")" + path + R"("})" + (gates.empty() ? "" : ", " + gates) + "}";
    }

    Engine::MemoryKeyValueStore store;
    CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

} // namespace Tarnwick::Framework::AnalyticsTesting
