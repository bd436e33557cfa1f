/*
 * Places the hand relative to the mounted board and then points the camera at both. Arrange first
 * checks its three references and measures the board, so a fault leaves hand and camera untouched.
 * The box from BoardBounds then goes to PlaceHand, whose result widens it before the camera fit
 * receives it.
 */
#include "game/gameplay/GameplayLayout.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/CameraFit.h"
#include "engine/scene/Transform.h"
#include "game/level/LevelHand.h"

namespace Tarnwick::Game {

void GameplayLayout::Arrange()
{
    LevelHand* hand = _levelHand.Get();
    Engine::CameraFit* fit = _cameraFit.Get();
    if (hand == nullptr || fit == nullptr || _boardParent.IsNone()) {
        ReportFault("needs _boardParent, _levelHand and _cameraFit");
        return;
    }
    const std::optional<Engine::Bounds> board = BoardBounds();
    if (!board) {
        ReportFault("found no board cells under _boardParent");
        return;
    }
    Engine::Bounds view = *board;
    view.Encapsulate(PlaceHand(*hand, *board));
    fit->SetBounds(view);
    fit->Fit();
}

std::optional<Engine::Bounds> GameplayLayout::BoardBounds() const
{
    const Engine::Transform* parent = _boardParent.Get();
    if (parent == nullptr || parent->ChildCount() == 0) {
        return std::nullopt;
    }
    // Cells are measured from their centres: with the parent at height 0, a cell at (2, 0.3, 3)
    // covers (1.5, 0, 2.5) to (2.5, 0.4, 3.5). The parent's height replaces the cell's own, so a
    // raised cell does not lift the box.
    const glm::vec3 half(0.5f, 0.0f, 0.5f);
    const glm::vec3 up(0.0f, _boardHeight, 0.0f);
    std::optional<Engine::Bounds> box;
    for (const Engine::Transform* cell : parent->Children()) {
        glm::vec3 centre = cell->GetPosition();
        centre.y = parent->GetPosition().y;
        const Engine::Bounds square = Engine::Bounds::FromMinMax(centre - half, centre + half + up);
        if (box) {
            box->Encapsulate(square);
        } else {
            box = square;
        }
    }
    return box;
}

Engine::Bounds GameplayLayout::PlaceHand(LevelHand& hand, const Engine::Bounds& board) const
{
    Engine::Transform& transform = hand.GetTransform();
    const Engine::Bounds& strip = hand.GetBounds();
    glm::vec3 position = transform.GetPosition();
    // The strip is relative to the hand's position, without rotation or scale, so its centre is
    // subtracted here. With the board's lowest edge at z -0.5, a gap of 1 and a strip centred on 0
    // with extent 1, the hand goes to z -2.5 and the strip's near edge to -1.5. The height is
    // kept.
    position.x = board.GetCenter().x - strip.GetCenter().x;
    position.z = board.GetMin().z - _handGap - (strip.GetCenter().z + strip.GetExtents().z);
    transform.SetPosition(position);
    return Engine::Bounds(position + strip.GetCenter(), strip.GetSize());
}

void GameplayLayout::ReportFault(const char* what) const
{
    Engine::DebugLog::LogError("GameplayLayout on \"" + GetObjectName() + "\" " + what);
}

void GameplayLayout::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<GameplayLayout, Engine::Component>("GameplayLayout")
        .Field("_boardParent", &GameplayLayout::_boardParent)
        .Field("_levelHand", &GameplayLayout::_levelHand)
        .Field("_cameraFit", &GameplayLayout::_cameraFit)
        .Field("_handGap", &GameplayLayout::_handGap)
        .Field("_boardHeight", &GameplayLayout::_boardHeight)
        .Method("Arrange", &GameplayLayout::Arrange);
}

} // namespace Tarnwick::Game
