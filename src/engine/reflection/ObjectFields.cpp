/*
 * Moves registered field values between an engine object and JSON, or from one object to another.
 * Reading is driven by the JSON: each key is looked up from the most derived type towards the
 * root, and a field the JSON doesn't mention keeps its value. Writing and copying are driven by
 * the type, whose lineage they walk root first.
 */
#include "engine/reflection/ObjectFields.h"

#include "engine/core/Object.h"
#include "engine/reflection/TypeInfo.h"

#include <algorithm>

namespace Tarnwick::Engine {

void ObjectFields::Read(Object& object, const nlohmann::json& json, ContentReader& reader,
                        std::initializer_list<std::string_view> reserved)
{
    const TypeInfo& type = object.GetTypeInfo();
    if (!json.is_object()) {
        reader.Fail("expected an object for " + type.Name() + ", found " + json.type_name());
    }
    for (const auto& [key, value] : json.items()) {
        if (!key.empty() && key.front() == '$') {
            continue;
        }
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) {
            continue;
        }
        ContentReader::Scope scope(reader, key);
        const FieldInfo* field = type.FindField(key);
        if (field == nullptr) {
            reader.Fail("unknown field \"" + key + "\" of " + type.Name());
        }
        // The field may be declared on a base, and its accessor casts an untyped pointer to that
        // declaring type, so the object's address is converted to the owner's first.
        field->Read(field->Owner().InstanceOf(object), value, reader);
    }
}

nlohmann::json ObjectFields::Write(const Object& object, ContentWriter& writer)
{
    nlohmann::json json = nlohmann::json::object();
    for (const TypeInfo* lineage : object.GetTypeInfo().Lineage()) {
        for (const FieldInfo& field : lineage->OwnFields()) {
            // If a derived type reuses a base's field name, its value comes later and replaces the
            // base's, which is the field FindField picks on reading.
            json[field.Name()] = field.Write(lineage->InstanceOf(object), writer);
        }
    }
    return json;
}

void ObjectFields::Copy(const Object& source, Object& destination, const CloneMap& map)
{
    for (const TypeInfo* lineage : source.GetTypeInfo().Lineage()) {
        for (const FieldInfo& field : lineage->OwnFields()) {
            field.Copy(lineage->InstanceOf(destination), lineage->InstanceOf(source), map);
        }
    }
}

} // namespace Tarnwick::Engine
