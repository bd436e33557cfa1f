/*
 * Loads, saves and clones a haptics engine whose concrete type is known only at run time. A small
 * table pairs each registered name with its type, a factory and a cast to the record. Reading
 * finds the row by name, writing and copying find it by the engine's dynamic type, and RecordCodec
 * then handles the fields.
 */
#include "framework/haptics/HapticsEngineReference.h"

#include "engine/reflection/ContentReader.h"
#include "engine/reflection/RecordCodec.h"
#include "framework/haptics/Haptics.h"
#include "framework/haptics/PresetHapticsEngine.h"

#include <array>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Tarnwick::Framework {

namespace {

// An engine type content can name: its registered name, a factory and the way from the interface
// to the record's own address (which the registered fields work on).
struct EngineKind {
    const char* name;
    std::type_index type;
    std::shared_ptr<IHaptics> (*make)();
    // Valid only for an engine whose dynamic type is this row's type, as the cast behind it is
    // unchecked. Callers pass an engine that came from make or was matched by FindByType.
    void* (*record)(IHaptics& engine);
};

template <class T>
EngineKind KindOf(const char* name)
{
    return {name, std::type_index(typeid(T)), [] { return std::static_pointer_cast<IHaptics>(std::make_shared<T>()); },
            [](IHaptics& engine) { return static_cast<void*>(&static_cast<T&>(engine)); }};
}

const std::array<EngineKind, 2>& Kinds()
{
    // A new engine type needs a row here, and its name added to the messages below.
    static const std::array<EngineKind, 2> kinds{KindOf<Haptics>("Haptics"),
                                                 KindOf<PresetHapticsEngine>("PresetHapticsEngine")};
    return kinds;
}

const EngineKind* FindByName(const std::string& name)
{
    for (const EngineKind& kind : Kinds()) {
        if (name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

const EngineKind* FindByType(const IHaptics& engine)
{
    // typeid on a reference to a polymorphic object gives its dynamic type, so only an exact match
    // counts.
    const std::type_index type(typeid(engine));
    for (const EngineKind& kind : Kinds()) {
        if (kind.type == type) {
            return &kind;
        }
    }
    return nullptr;
}

constexpr const char* kExpected = "a haptics engine ({\"$type\": \"Haptics\"} or {\"$type\": \"PresetHapticsEngine\"}) or null";

} // namespace

void HapticsEngineReference::ReadContent(const nlohmann::json& json, Engine::ContentReader& reader)
{
    // Cleared first, so null leaves no engine and the old one does not outlive a load that throws.
    _engine.reset();
    if (json.is_null()) {
        return;
    }
    if (!json.is_object()) {
        reader.Fail(std::string("expected ") + kExpected + ", found " + json.dump());
    }
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) {
        reader.Fail(std::string("expected ") + kExpected + ", found an object without a \"$type\" text");
    }
    // The code from here on uses type and kind directly, so it relies on Fail not returning.
    const EngineKind* kind = FindByName(type->get<std::string>());
    if (kind == nullptr) {
        Engine::ContentReader::Scope scope(reader, "$type");
        reader.Fail("\"" + type->get<std::string>() + "\" is not a haptics engine (Haptics or PresetHapticsEngine)");
    }
    // "$type" selects the engine and is not one of its fields, so it is taken out of a copy before
    // the fields are read.
    nlohmann::json fields = json;
    fields.erase("$type");
    std::shared_ptr<IHaptics> engine = kind->make();
    Engine::RecordCodec::Read(kind->type, kind->record(*engine), fields, reader);
    // Stored only once its fields have been read, so a half-read engine is never visible through
    // Get.
    _engine = std::move(engine);
}

nlohmann::json HapticsEngineReference::WriteContent(Engine::ContentWriter& writer) const
{
    if (!_engine) {
        return nullptr;
    }
    const EngineKind* kind = FindByType(*_engine);
    if (kind == nullptr) {
        throw std::logic_error("this haptics engine cannot be written to content: only Haptics and PresetHapticsEngine can");
    }
    nlohmann::json json = Engine::RecordCodec::Write(kind->type, kind->record(*_engine), writer);
    // Adds back the key by which ReadContent picks the engine.
    json["$type"] = kind->name;
    return json;
}

void HapticsEngineReference::CopyContent(const HapticsEngineReference& source, const Engine::CloneMap& map)
{
    // A missing engine and one of an unlisted type both give a null kind. The assignment below
    // then clears this reference or shares the source's engine.
    const EngineKind* kind = source._engine ? FindByType(*source._engine) : nullptr;
    if (kind == nullptr) {
        _engine = source._engine;
        return;
    }
    std::shared_ptr<IHaptics> engine = kind->make();
    Engine::RecordCodec::Copy(kind->type, kind->record(*engine), kind->record(*source._engine), map);
    _engine = std::move(engine);
}

} // namespace Tarnwick::Framework
