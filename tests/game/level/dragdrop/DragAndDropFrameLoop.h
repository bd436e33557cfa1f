#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/Delegate.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/input/TouchInputSystemSO.h"
#include "game/board/BoundsArea.h"
#include "game/board/ItemTestScene.h"
#include "game/level/DragAndDropData.h"
#include "game/level/TileDragAndDrop.h"
#include "game/tile/TileController.h"
#include "support/TemporaryFolder.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// A position as "(x, y, z)" with two decimals, so gestures compare as text.
inline std::string Text(const glm::vec3& v)
{
    auto number = [](float value) {
        const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", rounded == 0.0 ? 0.0 : rounded);
        return std::string(buffer);
    };
    return "(" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + ")";
}

// The rotation of a camera that looks straight down (its forward axis along world -y, its up
// along world +z).
inline glm::quat LookingDown()
{
    return glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
}

// The pixel above the world point (x, 0, z) for the fixture's top camera over the origin: its
// view is 10 units high on a 2000 pixel screen, 200 pixels per unit.
inline glm::vec2 Pixel(float x, float z)
{
    constexpr float pixelsPerUnit = 200.0f;
    return {500.0f + pixelsPerUnit * x, 1000.0f + pixelsPerUnit * z};
}

// Records every gesture of a drag-and-drop component as "<frame> <gesture> <tile> <dragPosition>
// from <originalPosition>", in the order they were raised.
class GestureLog {
public:
    using Handler = Engine::Delegate<void(const DragAndDropData&)>;

    void Follow(TileDragAndDrop& dragAndDrop)
    {
        dragAndDrop.OnSelected.Add(Recorder("selected"));
        dragAndDrop.OnDrag.Add(Recorder("drag"));
        dragAndDrop.OnRelease.Add(Recorder("release"));
        dragAndDrop.OnTap.Add(Recorder("tap"));
        dragAndDrop.OnCancel.Add(Recorder("cancel"));
    }

    std::vector<std::string> gestures;

private:
    Handler Recorder(std::string kind)
    {
        return Handler::FromCallable([this, kind](const DragAndDropData& data) {
            const std::string tile = data.selected.IsNone() ? "none" : data.selected->GetObjectName();
            gestures.push_back(std::to_string(Engine::Time::Current().GetFrameCount()) + " " + kind + " " + tile + " " +
                               Text(data.dragPosition) + " from " + Text(data.originalPosition));
        });
    }
};

// A running application over the headless backend (a 1000 × 2000 pixel screen) with a touch
// input system loaded from content, and helpers to build cameras, tiles and the drag-and-drop
// component in its persistent scene. Touches are scripted on the backend in pixels.
class DragAndDropFrameLoop : public ItemTestScene {
protected:
    void SetUp() override { touch = LoadSystem("Touch"); }

    Framework::TouchInputSystemSO* LoadSystem(const std::string& name)
    {
        const std::string path = "input/" + name + ".json";
        folder.Write(path, R"({"$type": "TouchInputSystemSO"})");
        return app.Assets().Load<Framework::TouchInputSystemSO>(path).Get();
    }

    Engine::Scene& World() { return app.Scenes().PersistentScene(); }

    // An orthographic camera with a view 10 units high (200 pixels per unit on this screen).
    Engine::Camera& MakeCamera(const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                               bool isMain = true)
    {
        Engine::SceneObject& object = World().CreateObject(name);
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
        auto* camera = object.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetMain(isMain);
        object.SetActive(true);
        return *camera;
    }

    // Looks straight down from 10 units above (x, z): screen right is world +x, screen up is
    // world +z, and the screen's centre (500, 1000) is above (x, 0, z).
    Engine::Camera& TopCamera(const std::string& name = "Top camera", glm::vec2 xz = glm::vec2(0.0f), bool isMain = true)
    {
        return MakeCamera(name, glm::vec3(xz.x, 10.0f, xz.y), LookingDown(), isMain);
    }

    // A tile without blocks whose box of `size` is centred on `position`.
    TileController& MakeTile(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f))
    {
        Engine::SceneObject& object = World().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto* area = object.AddComponent<BoundsArea>();
        area->SetBounds(Engine::Bounds(glm::vec3(0.0f), size));
        auto* tile = object.AddComponent<TileController>();
        SetField(*tile, "_bounds", Engine::Ref<BoundsArea>(area));
        return *tile;
    }

    // The component on an object that is activated only after `configure` ran, as content
    // loading sets fields before the first moments. Its gestures go to `log`.
    TileDragAndDrop& MakeDragAndDrop(const std::vector<TileController*>& targets,
                                     const std::function<void(TileDragAndDrop&)>& configure = nullptr)
    {
        Engine::SceneObject& object = World().CreateObject("Drag and drop");
        object.SetActive(false);
        auto* dragAndDrop = object.AddComponent<TileDragAndDrop>();
        dragAndDrop->SetTouchInputSystem(Engine::Ref<Framework::TouchInputSystemSO>(touch));
        std::vector<Engine::Ref<TileController>> refs;
        for (TileController* tile : targets) {
            refs.emplace_back(tile);
        }
        dragAndDrop->SetTargets(std::move(refs));
        if (configure) {
            configure(*dragAndDrop);
        }
        log.Follow(*dragAndDrop);
        object.SetActive(true);
        return *dragAndDrop;
    }

    // Runs frames up to and including `frame`.
    void RunThrough(int frame) { app.RunFrames(frame - backend.NextFrame() + 1); }

    static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what)
    {
        EXPECT_EQ(Text(actual), Text(expected)) << what;
    }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend{{1000, 2000}};
    Engine::Application app{backend, folder.Path()};
    Framework::TouchInputSystemSO* touch = nullptr;
    GestureLog log;
};

} // namespace Tarnwick::Game::Testing
