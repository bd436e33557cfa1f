#pragma once

#include "engine/reflection/ContentReader.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tarnwick::Framework {

// A plain back-end object (not an asset) behind a service asset, picked in content by the name
// its class registered under, or null for none:
//
//     "_remoteConfigService": {"$type": "FakeRemoteConfigService"}
//
// Back-end classes are default-constructible and have no content fields of their own; each
// registers once per interface with Register<Concrete>(name) (again: nothing changes). Reading a
// name no class registered fails the load, naming it and the known ones. Code may install a
// back-end of its own with Set (a platform layer, a test); such a one is written back as null.
// Copying a choice made in content makes a new back-end of the same class.
template <class TInterface>
class BackendChoice {
public:
    template <class Concrete>
    static void Register(std::string name)
    {
        static_assert(std::is_base_of_v<TInterface, Concrete>, "the back-end implements the interface");
        if (Find(name) == nullptr) {
            Kinds().push_back(Kind{std::move(name), [] { return std::make_shared<Concrete>(); }});
        }
    }

    // The back-end, or nullptr for none.
    TInterface* Get() const { return _backend.get(); }
    // The name content chose it by; empty for none or one installed by code.
    const std::string& Name() const { return _name; }

    void Set(std::shared_ptr<TInterface> backend)
    {
        _backend = std::move(backend);
        _name.clear();
    }

    void ReadContent(const nlohmann::json& json, Engine::ContentReader& reader)
    {
        if (json.is_null()) {
            Set(nullptr);
            return;
        }
        const auto type = json.is_object() ? json.find("$type") : json.end();
        if (type == json.end() || !type->is_string() || json.size() != 1) {
            reader.Fail("expected {\"$type\": <back-end name>} or null, found " + json.dump());
        }
        const Kind* kind = Find(type->template get<std::string>());
        if (kind == nullptr) {
            const Engine::ContentReader::Scope scope(reader, "$type");
            reader.Fail("no back-end is named \"" + type->template get<std::string>() + "\" (known: " + KnownNames() + ")");
        }
        Choose(*kind);
    }

    nlohmann::json WriteContent(Engine::ContentWriter&) const
    {
        return _name.empty() ? nlohmann::json(nullptr) : nlohmann::json{{"$type", _name}};
    }

    void CopyContent(const BackendChoice& source, const Engine::CloneMap&)
    {
        const Kind* kind = source._name.empty() ? nullptr : Find(source._name);
        if (kind != nullptr) {
            Choose(*kind);
        } else {
            Set(source._backend);
        }
    }

private:
    struct Kind {
        std::string name;
        std::function<std::shared_ptr<TInterface>()> make;
    };

    static std::vector<Kind>& Kinds()
    {
        static std::vector<Kind> kinds;
        return kinds;
    }

    static const Kind* Find(std::string_view name)
    {
        for (const Kind& kind : Kinds()) {
            if (kind.name == name) {
                return &kind;
            }
        }
        return nullptr;
    }

    static std::string KnownNames()
    {
        std::string names;
        for (const Kind& kind : Kinds()) {
            names += (names.empty() ? "" : ", ") + kind.name;
        }
        return names.empty() ? "none" : names;
    }

    void Choose(const Kind& kind)
    {
        _backend = kind.make();
        _name = kind.name;
    }

    std::string _name;
    std::shared_ptr<TInterface> _backend;
};

} // namespace Tarnwick::Framework
