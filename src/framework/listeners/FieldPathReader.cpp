/*
 * Walks a path of field names through registered types, one Step per name. Each step builds the
 * next Position from the last: the field's value, its address and its declared type. A reference
 * is followed to its object, while a record is read in place through its address.
 */
#include "framework/listeners/FieldPathReader.h"

#include "engine/callbacks/CallbackPayload.h"
#include "engine/core/Object.h"
#include "engine/reflection/TypeRegistry.h"

#include <memory>
#include <stdexcept>

namespace Tarnwick::Framework {

namespace {

// The current value of a walk, and what keeps the memory it lives in alive.
struct Position {
    Engine::Value value;
    const void* address = nullptr;
    std::type_index type = typeid(void);
    // Set once the walk has passed through a reference; until then the address points into memory
    // the caller keeps.
    std::shared_ptr<Engine::Object> owner;
};

std::string PathText(const std::vector<std::string>& path)
{
    std::string text;
    for (const std::string& name : path) {
        text += (text.empty() ? "" : "/") + name;
    }
    return text;
}

[[noreturn]] void Fail(const std::vector<std::string>& path, const std::string& name, const std::string& why)
{
    throw std::invalid_argument("the path \"" + PathText(path) + "\" cannot read \"" + name + "\": " + why);
}

// Reads the field `name` of the value at `from`.
Position Step(const Position& from, const std::string& name, const std::vector<std::string>& path)
{
    Position next;
    // A field inside a record still lives in the object reached earlier, so the owner carries
    // over.
    next.owner = from.owner;
    const Engine::TypeInfo* type = nullptr;
    const Engine::FieldInfo* field = nullptr;
    const void* instance = nullptr;
    if (const Engine::Ref<Engine::Object>* object = from.value.TryGet<Engine::Ref<Engine::Object>>()) {
        next.owner = object->Lock();
        if (!next.owner) {
            Fail(path, name, "the value before it is none");
        }
        type = &next.owner->GetTypeInfo();
        field = type->FindField(name);
        instance = field != nullptr ? field->Owner().InstanceOf(*next.owner) : nullptr;
    } else {
        type = Engine::TypeRegistry::Instance().Find(from.type);
        // A record needs both its registration and an address to read from; otherwise field stays
        // null and the failure below names the type.
        if (type != nullptr && type->Kind() == Engine::TypeKind::Record && from.address != nullptr) {
            field = type->FindField(name);
            instance = from.address;
        }
    }
    if (field == nullptr) {
        Fail(path, name, Engine::CallbackPayload::DescribeType(type != nullptr ? type->CppType() : from.type) +
                             " has no registered field of that name");
    }
    next.value = field->Get(instance);
    next.address = field->Address(instance);
    next.type = field->ValueType();
    return next;
}

} // namespace

Engine::Value FieldPathReader::Read(const Start& start, const std::vector<std::string>& path, std::size_t first)
{
    Position position{start.value, start.address, start.type, nullptr};
    for (std::size_t index = first; index < path.size(); ++index) {
        // For ["range", "max"] with first 1, a single step reads "max"; with first 2 the loop is
        // skipped and the start value is returned.
        position = Step(position, path[index], path);
    }
    return position.value;
}

} // namespace Tarnwick::Framework
