/*
 * Reads, writes and copies records through their registered fields, and turns enumeration values
 * into names and back. Each call first finds the TypeInfo for a C++ type index, then works on an
 * untyped pointer, which must address an instance of exactly that type. Failures while reading go
 * to the reader, while an unregistered type met in writing or copying is a logic error.
 */
#include "engine/reflection/RecordCodec.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

namespace {
// The reader is null when writing or copying, where there is no content position to report. With a
// reader, the code relies on Fail not returning, because the pointer is dereferenced right after.
const TypeInfo& RequireType(std::type_index type, ContentReader* reader)
{
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    if (info == nullptr) {
        std::string message = std::string("the C++ type ") + type.name() + " is not registered for content";
        if (reader != nullptr) {
            reader->Fail(message);
        }
        throw std::logic_error(message);
    }
    return *info;
}
} // namespace

void RecordCodec::Read(std::type_index type, void* instance, const nlohmann::json& json, ContentReader& reader)
{
    const TypeInfo& info = RequireType(type, &reader);
    if (!json.is_object()) {
        reader.Fail("expected an object for " + info.Name() + ", found " + json.type_name());
    }
    // Unlike object reading, no key is skipped here: a member starting with '$' must also name a
    // field.
    for (const auto& [key, value] : json.items()) {
        ContentReader::Scope scope(reader, key);
        const FieldInfo* field = info.FindField(key);
        if (field == nullptr) {
            reader.Fail("unknown field \"" + key + "\" of " + info.Name());
        }
        // No address conversion is needed as for objects: RegisterRecord gives a record no base,
        // so the type that declares the field is the record itself.
        field->Read(instance, value, reader);
    }
}

nlohmann::json RecordCodec::Write(std::type_index type, const void* instance, ContentWriter& writer)
{
    const TypeInfo& info = RequireType(type, nullptr);
    nlohmann::json json = nlohmann::json::object();
    for (const TypeInfo* lineage : info.Lineage()) {
        for (const FieldInfo& field : lineage->OwnFields()) {
            json[field.Name()] = field.Write(instance, writer);
        }
    }
    return json;
}

void RecordCodec::Copy(std::type_index type, void* destination, const void* source, const CloneMap& map)
{
    const TypeInfo& info = RequireType(type, nullptr);
    for (const TypeInfo* lineage : info.Lineage()) {
        for (const FieldInfo& field : lineage->OwnFields()) {
            field.Copy(destination, source, map);
        }
    }
}

long long RecordCodec::ReadEnum(std::type_index type, const nlohmann::json& json, ContentReader& reader)
{
    const TypeInfo& info = RequireType(type, &reader);
    // A number must match a registered value: with values 0 and 1, a 2 fails. A JSON 1.0 is a
    // floating-point number, not an integer, and ends at the last error.
    if (json.is_number_integer()) {
        long long value = json.get<long long>();
        if (info.EnumName(value) == nullptr) {
            reader.Fail(std::to_string(value) + " is not a value of " + info.Name());
        }
        return value;
    }
    if (json.is_string()) {
        long long value = 0;
        if (!info.TryGetEnumValue(json.get<std::string>(), value)) {
            std::string names;
            for (const auto& [name, number] : info.EnumValues()) {
                // The separator goes before each name but the first, giving a list such as "A, B"
                // for the message.
                names += (names.empty() ? "" : ", ") + name;
            }
            reader.Fail("\"" + json.get<std::string>() + "\" is not a value of " + info.Name() + " (" + names + ")");
        }
        return value;
    }
    reader.Fail(std::string("expected a name or number of ") + info.Name() + ", found " + json.type_name());
}

nlohmann::json RecordCodec::WriteEnum(std::type_index type, long long value)
{
    const TypeInfo& info = RequireType(type, nullptr);
    // When two names share a number, the one registered first is written. A value without a name
    // is written as its number.
    if (const std::string* name = info.EnumName(value)) {
        return *name;
    }
    return value;
}

std::string RecordCodec::NameOf(std::type_index type)
{
    return TypeRegistry::Instance().NameOf(type);
}

} // namespace Tarnwick::Engine
