/*
 * Turns stored progress into a scrolling path of level nodes and starts the level picked on it.
 * Start reads the furthest level reached, which fixes the scroll range, and lays the path out
 * once. Update then feeds pointer and wheel input into one scroll value, and Layout runs again
 * only when that value, the viewport height or the drag state has changed. Layout spreads a pool
 * of cloned nodes over the levels in view, and a tap on one leads to Play.
 */
#include "game/journey/LevelMap.h"

#include "engine/input/Pointer.h"
#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/services/SceneLoaderServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/journey/LevelMapNode.h"
#include "game/journey/LevelRecords.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Game {

LevelMap::LevelMap() = default;
LevelMap::~LevelMap() = default;

void LevelMap::Start()
{
    _records = std::make_unique<LevelRecords>(Framework::KeyValueStores::Current());
    const int current = _levelService.Get() != nullptr ? _levelService->CurrentLevel() : 1;
    _reached = _records->Reached(current);
    // With level 5 reached and 3 locked ahead the path ends at level 8, or at MaxLevel if that is
    // lower; a negative _lockedAhead counts as 0.
    _last = std::min(LevelRecords::MaxLevel, _reached + std::max(0, _lockedAhead));
    _scroll = CentreScroll(_reached);
    Layout();
}

void LevelMap::Update()
{
    if (_records == nullptr) {
        return;
    }
    FollowPointer();
    // The drag state counts because nodes are not tappable during a drag and must become so again
    // when it ends, even if the path stands still.
    if (_scroll != _laidOutScroll || ViewportHeight() != _laidOutHeight || _dragging != _laidOutDragging) {
        Layout();
    }
}

void LevelMap::FollowPointer()
{
    const Engine::UiRect* viewport = _viewport.Get();
    const Engine::Pointer& pointer = Engine::Pointer::Primary();
    if (viewport == nullptr) {
        return;
    }
    FollowWheel(pointer.Wheel().y);
    // A press must begin inside the viewport, but once held it may leave it.
    if (pointer.WasPressedThisFrame() && viewport->GetScreenRect().Contains(pointer.Position())) {
        _held = true;
        _dragging = false;
        _pressY = pointer.Position().y;
        _pressScroll = _scroll;
    }
    if (!_held) {
        return;
    }
    if (!pointer.IsPressed() || pointer.WasReleasedThisFrame() || pointer.WasCancelledThisFrame()) {
        _held = false;
        _dragging = false;
        return;
    }
    const float moved = pointer.Position().y - _pressY;
    if (!_dragging && std::abs(moved) > _dragDeadZone) {
        _dragging = true;
    }
    // Worked out from where the press began rather than added up per frame, so a finger that ran
    // past the end of the range must come back before the path moves. Dividing by the scale turns
    // pixels into reference units: 100 pixels up at scale 2 lower the scroll by 50.
    if (_dragging) {
        // The path follows the finger: moving it up brings lower levels into view.
        SetScroll(_pressScroll - moved / std::max(viewport->GetScaleFactor(), 1e-3f));
    }
}

void LevelMap::FollowWheel(float steps)
{
    if (steps == 0.0f) {
        return;
    }
    // Turning the wheel away (up the page) brings later levels, higher up the path, into view.
    const float before = _scroll;
    SetScroll(_scroll + steps * _wheelStep);
    // Compared after clamping, so a wheel turn at the end of the range leaves the press a tap.
    // Without the shift of _pressScroll the next drag step would undo the wheel's scrolling.
    if (_held && _scroll != before) {
        // A press the path moved under scrolls on from here and is no longer a tap on a node.
        _pressScroll += _scroll - before;
        _dragging = true;
    }
}

float LevelMap::ViewportHeight() const
{
    const Engine::UiRect* viewport = _viewport.Get();
    return viewport != nullptr ? viewport->GetLayoutRect().size.y / std::max(viewport->GetScaleFactor(), 1e-3f)
                               : 0.0f;
}

glm::vec2 LevelMap::NodePosition(int level) const
{
    // A path winding from side to side as it climbs.
    const float step = static_cast<float>(level - 1);
    // With the default values level 1 sits at (0, 160) and level 2 at about (172, 440).
    return {_sway * std::sin(step * 0.9f), _bottomPadding + step * _spacing};
}

float LevelMap::CentreScroll(int level) const
{
    return NodePosition(level).y - ViewportHeight() * 0.5f;
}

void LevelMap::SetScroll(float scroll)
{
    // The upper bound is raised to the lower one because std::clamp needs them in order. In a
    // viewport 1000 units high level 1 is centred at 160 - 500 = -340, so a negative scroll is
    // normal.
    _scroll = std::clamp(scroll, CentreScroll(1), std::max(CentreScroll(1), CentreScroll(_last)));
}

LevelMapNode* LevelMap::NodeAt(std::size_t index)
{
    while (_nodes.size() <= index) {
        const LevelMapNode* original = _nodeTemplate.Get();
        Engine::Scene* scene = GetScene();
        if (original == nullptr || scene == nullptr || _viewport.Get() == nullptr) {
            Engine::DebugLog::LogError("LevelMap on \"" + GetSceneObject().GetName() +
                                       "\": _nodeTemplate or _viewport is not set; no level is shown");
            return nullptr;
        }
        Engine::SceneObject& copy = scene->Instantiate(original->GetSceneObject(), &_viewport->GetTransform());
        LevelMapNode* node = copy.GetComponent<LevelMapNode>();
        if (Engine::Button* button = node->GetButton()) {
            // The clone is given other levels later, so the tap reads level and state from the
            // node at that moment instead of capturing them here.
            const Engine::Ref<LevelMapNode> target(node);
            button->onClick.AddListener([this, target] {
                if (target.Get() != nullptr && target->GetState() != LevelMapNode::State::Locked) {
                    Play(target->GetLevel());
                }
            });
        }
        _nodes.emplace_back(node);
    }
    return _nodes[index].Get();
}

void LevelMap::Layout()
{
    SetScroll(_scroll);
    // Recorded before any node is made, so when NodeAt fails the error is not logged again every
    // frame, only after the next change.
    _laidOutScroll = _scroll;
    _laidOutHeight = ViewportHeight();
    _laidOutDragging = _dragging;
    // The levels whose node reaches into the viewport (a node's reach is under one spacing).
    const int first = std::max(1, static_cast<int>(std::floor((_scroll - _bottomPadding) / _spacing)) + 1);
    // At scroll 1100, height 1000 and default spacing and padding, first is floor(3.36) + 1 = 4
    // and end is ceil(6.93) + 1 = 8, or _last if lower: one node past each edge.
    const int end = std::min(_last, static_cast<int>(std::ceil((_scroll + _laidOutHeight - _bottomPadding) / _spacing)) + 1);
    std::size_t used = 0;
    for (int level = first; level <= end; ++level, ++used) {
        LevelMapNode* node = NodeAt(used);
        if (node == nullptr) {
            return;
        }
        const LevelMapNode::State state = level < _reached    ? LevelMapNode::State::Passed
                                          : level == _reached ? LevelMapNode::State::Current
                                                              : LevelMapNode::State::Locked;
        node->GetSceneObject().SetActive(true);
        node->Show(level, state, _records->Best(level).stars);
        node->SetTappable(state != LevelMapNode::State::Locked && !_dragging);
        if (Engine::UiRect* rect = node->GetSceneObject().GetComponent<Engine::UiRect>()) {
            // Anchored at the bottom centre, the origin NodePosition measures from.
            rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            rect->SetAnchoredPosition(NodePosition(level) - glm::vec2(0.0f, _scroll));
        }
        node->ShowPathTo(NodePosition(level + 1) - NodePosition(level), level < _last);
    }
    // Nodes left over from a fuller view are switched off, not destroyed, and keep their tap
    // listener for reuse.
    for (; used < _nodes.size(); ++used) {
        if (LevelMapNode* node = _nodes[used].Get()) {
            node->GetSceneObject().SetActive(false);
        }
    }
}

void LevelMap::PlayCurrent()
{
    Play(_reached);
}

void LevelMap::Play(int level)
{
    if (_levelService.Get() == nullptr || _sceneLoader.Get() == nullptr || _records == nullptr) {
        Engine::DebugLog::LogError("LevelMap on \"" + GetSceneObject().GetName() +
                                   "\": _levelService or _sceneLoader is not set; no level is played");
        return;
    }
    // Play is also registered by name and may get any number: with level 5 reached, 9 plays 5 and
    // 0 plays 1.
    const int chosen = std::clamp(level, 1, _reached);
    // The furthest level is stored before the level in play moves back, so it is never lost.
    _records->Reach(_reached);
    _levelService->SetCurrentLevel(chosen);
    _sceneLoader->Load(_gameplayScene);
}

void LevelMap::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelMap, Engine::Component>("LevelMap")
        .Field("_levelService", &LevelMap::_levelService)
        .Field("_sceneLoader", &LevelMap::_sceneLoader)
        .Field("_nodeTemplate", &LevelMap::_nodeTemplate)
        .Field("_viewport", &LevelMap::_viewport)
        .Field("_gameplayScene", &LevelMap::_gameplayScene)
        .Field("_spacing", &LevelMap::_spacing)
        .Field("_sway", &LevelMap::_sway)
        .Field("_bottomPadding", &LevelMap::_bottomPadding)
        .Field("_dragDeadZone", &LevelMap::_dragDeadZone)
        .Field("_wheelStep", &LevelMap::_wheelStep)
        .Field("_lockedAhead", &LevelMap::_lockedAhead)
        .Method("PlayCurrent", &LevelMap::PlayCurrent)
        .Method("Play", &LevelMap::Play);
}

} // namespace Tarnwick::Game
