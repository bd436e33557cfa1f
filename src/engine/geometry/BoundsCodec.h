#pragma once

#include "engine/geometry/Bounds.h"
#include "engine/reflection/ValueCodec.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Tarnwick::Engine {

// A box in content: {"center": [x, y, z], "extents": [x, y, z]}, the extents being half the size.
// A member left out keeps its value; any other member fails the load.
template <>
struct ValueCodec<Bounds> {
    static void Read(Bounds& out, const nlohmann::json& json, ContentReader& reader)
    {
        if (!json.is_object()) {
            reader.Fail(std::string("expected a box {\"center\": [x, y, z], \"extents\": [x, y, z]}, found ") +
                        json.type_name());
        }
        for (const auto& [key, value] : json.items()) {
            ContentReader::Scope scope(reader, key);
            glm::vec3 vector(0.0f);
            if (key != "center" && key != "extents") {
                reader.Fail("unknown member \"" + key + "\" of a box (center, extents)");
            }
            ValueCodec<glm::vec3>::Read(vector, value, reader);
            if (key == "center") {
                out.SetCenter(vector);
            } else {
                out.SetExtents(vector);
            }
        }
    }

    static nlohmann::json Write(const Bounds& value, ContentWriter& writer)
    {
        return nlohmann::json{{"center", ValueCodec<glm::vec3>::Write(value.GetCenter(), writer)},
                              {"extents", ValueCodec<glm::vec3>::Write(value.GetExtents(), writer)}};
    }

    static void Copy(Bounds& destination, const Bounds& source, const CloneMap&) { destination = source; }
};

} // namespace Tarnwick::Engine
