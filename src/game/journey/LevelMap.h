#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
class UiRect;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {
class LevelServiceSO;
class SceneLoaderServiceSO;
} // namespace Tarnwick::Framework

namespace Tarnwick::Game {

class LevelMapNode;
class LevelRecords;

// The map of the player's journey: a path of level nodes up the `_viewport`, level 1 at the
// bottom, the furthest level reached (the current one) highlighted and centred when the map
// opens, won levels with their stars, and `_lockedAhead` locked levels after the current one.
//
// Dragging anywhere in the viewport (touch or mouse) scrolls the path, within the range that can
// centre the first or the last node; a press that moves less than `_dragDeadZone` pixels stays a
// tap on the node under it, and a drag never plays a node. The mouse wheel (and a trackpad's
// two-finger scroll) scrolls it too, `_wheelStep` reference units a notch; a press the wheel
// moves the path under becomes a drag. Only the nodes in view exist: a pool
// of clones of `_nodeTemplate`, given other levels as the path scrolls, so hundreds of levels cost
// no more than a screenful.
//
// Tapping a passed or the current node, or PlayCurrent (the Play button), plays that level: the
// furthest level reached is kept in LevelRecords, the level service's current level becomes the
// one chosen, and `_gameplayScene` is loaded.
class LevelMap final : public Engine::Component {
public:
    LevelMap();
    ~LevelMap() override;

    void PlayCurrent();
    void Play(int level);

    int GetReached() const { return _reached; }
    int GetLastShown() const { return _last; }
    float GetScroll() const { return _scroll; }
    // Scrolls to `scroll` reference units, kept within the range.
    void SetScroll(float scroll);
    // The scroll that puts `level` in the middle of the viewport.
    float CentreScroll(int level) const;
    // The nodes made so far, in view or not (those out of view are inactive).
    const std::vector<Engine::Ref<LevelMapNode>>& GetNodes() const { return _nodes; }

    // Registers "LevelMap" with its fields and the methods "PlayCurrent" and "Play".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;

private:
    void FollowPointer();
    void FollowWheel(float steps);
    void Layout();
    LevelMapNode* NodeAt(std::size_t index);
    float ViewportHeight() const;
    // Where the node of `level` sits on the path, from the viewport's bottom centre, unscrolled.
    glm::vec2 NodePosition(int level) const;

    Engine::Ref<Framework::LevelServiceSO> _levelService;
    Engine::Ref<Framework::SceneLoaderServiceSO> _sceneLoader;
    Engine::Ref<LevelMapNode> _nodeTemplate;
    Engine::Ref<Engine::UiRect> _viewport;
    std::string _gameplayScene = "Gameplay";
    float _spacing = 280.0f;
    float _sway = 220.0f;
    float _bottomPadding = 160.0f;
    float _dragDeadZone = 16.0f;
    float _wheelStep = 120.0f;
    int _lockedAhead = 3;

    // Run-time only.
    std::unique_ptr<LevelRecords> _records;
    std::vector<Engine::Ref<LevelMapNode>> _nodes;
    int _reached = 1;
    int _last = 1;
    float _scroll = 0.0f;
    float _laidOutScroll = -1.0f;
    float _laidOutHeight = -1.0f;
    bool _held = false;
    bool _dragging = false;
    bool _laidOutDragging = false;
    float _pressY = 0.0f;
    float _pressScroll = 0.0f;
};

} // namespace Tarnwick::Game
