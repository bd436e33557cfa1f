#pragma once

#include <cstdint>
#include <vector>

namespace Tarnwick::Engine {

class Component;

// The enabled components of one kind in one scene, in the scene's order: objects in creation
// order, each object's components in the order they were added (what walking the scene's
// objects and their components would find). Components add themselves when enabled and leave
// when disabled, so that a frame can reach, say, every renderer without walking every object.
class EnabledComponents {
public:
    void Add(Component& component);
    void Remove(Component& component);
    void Clear() { _components.clear(); }
    const std::vector<Component*>& Items() const { return _components; }

    // Whether `a` comes before `b` in the scene's order.
    static bool Before(const Component& a, const Component& b);

private:
    std::vector<Component*> _components;
};

} // namespace Tarnwick::Engine
