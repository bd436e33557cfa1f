/*
 * Gives each test a live scene plus small factories for the objects and assets it needs. The asset
 * factories pass what they create through Keep, which stores a shared pointer in the fixture
 * before a Ref is handed to the test. Scene objects take the other path: the scene creates them
 * and the test receives a plain reference.
 */
#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/GameTypes.h"
#include "game/board/CollectableSO.h"
#include "game/board/ColorPrototypeSO.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game::Testing {

// A running scene for board item tests, with the game's types registered, and the asset objects
// (materials, colours, collectable kinds) the tests make kept alive for the test's length.
class ItemTestScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    // The position is applied as a world position, which equals the local one until the test gives
    // the object a parent.
    Engine::SceneObject& NewObject(const std::string& name, const glm::vec3& position = glm::vec3(0.0f))
    {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    Engine::Ref<Engine::Material> NewMaterial(const std::string& name, const glm::vec4& color)
    {
        auto material = Keep(std::make_shared<Engine::Material>());
        material->SetName(name);
        material->SetColor(color);
        return Engine::Ref<Engine::Material>(material);
    }

    Engine::Ref<ColorPrototypeSO> NewColor(const std::string& name, const glm::vec4& color = glm::vec4(1.0f))
    {
        auto prototype = Keep(std::make_shared<ColorPrototypeSO>());
        prototype->SetName(name);
        // The colour brings its own material: NewColor("red") also keeps a material named "red
        // material".
        prototype->SetMaterial(NewMaterial(name + " material", color));
        return Engine::Ref<ColorPrototypeSO>(prototype);
    }

    Engine::Ref<CollectableSO> NewKind(const std::string& name)
    {
        auto kind = Keep(std::make_shared<CollectableSO>());
        kind->SetName(name);
        return Engine::Ref<CollectableSO>(kind);
    }

    // Sets a serialised field by name, as content loading does.
    template <class V>
    static void SetField(Engine::Object& object, const char* field, V value)
    {
        // A failed assertion here returns from SetField alone, so the calling test carries on with
        // the field unset.
        const Engine::FieldInfo* info = object.GetTypeInfo().FindField(field);
        ASSERT_NE(info, nullptr) << field;
        // The value must match the field's type, so a Ref field needs a Ref of the declared type.
        ASSERT_TRUE(info->Set(info->Owner().InstanceOf(object), Engine::Value::Of(std::move(value)))) << field;
    }

    template <class T>
    std::shared_ptr<T> Keep(std::shared_ptr<T> asset)
    {
        _assets.push_back(asset);
        return asset;
    }

    Engine::Scene scene{"items", Engine::Scene::Mode::Running};

private:
    std::vector<std::shared_ptr<Engine::Object>> _assets;
};

} // namespace Tarnwick::Game::Testing
