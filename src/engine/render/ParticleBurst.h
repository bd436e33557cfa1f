#pragma once

#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

class TypeRegistry;

// A burst of small pieces flying out from its scene object: for blocks that explode and items
// that are collected. Play() throws `count` pieces from where the object is at that moment; each
// flies at a random speed in a random direction (`spread` 1: every direction, 0: straight up),
// falls with `gravity`, shrinks from `size.x` to `size.y` and fades from `startColor` to
// `endColor` over a lifetime between `lifetime.x` and `lifetime.y` seconds of game time. The
// pieces are built-in meshes (`mesh`, a cube unless set), lit when `lit`, drawn with the scene.
//
// The pieces live in world space: moving the object afterwards does not drag them along. Playing
// again restarts the burst. Space for the pieces is kept between bursts, so a burst of the same
// size allocates nothing.
class ParticleBurst final : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
    };

    void Play();
    void Stop();
    bool IsPlaying() const { return _live > 0; }
    std::size_t LiveCount() const { return _live; }
    const std::vector<Particle>& Particles() const { return _particles; }

    int GetCount() const { return _count; }
    void SetCount(int count) { _count = count; }
    void SetLifetime(glm::vec2 seconds) { _lifetime = seconds; }
    void SetSpeed(glm::vec2 speed) { _speed = speed; }
    void SetSize(glm::vec2 size) { _size = size; }
    void SetColors(const glm::vec4& start, const glm::vec4& end)
    {
        _startColor = start;
        _endColor = end;
    }
    void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }
    void SetSpread(float spread) { _spread = spread; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    // Moves the pieces on by `seconds` (Update does this with the frame's delta time).
    void Advance(float seconds);

    // Appends a draw item per live piece (the render list calls this).
    void CollectDraws(std::vector<DrawItem>& out, const glm::vec3& viewPosition) const;

    static void Register(TypeRegistry& registry);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    glm::vec3 RandomDirection() const;

    int _count = 24;
    glm::vec2 _lifetime{0.5f, 0.9f};
    glm::vec2 _speed{2.0f, 4.0f};
    glm::vec2 _size{0.18f, 0.0f};
    glm::vec4 _startColor{1.0f, 0.85f, 0.4f, 1.0f};
    glm::vec4 _endColor{1.0f, 0.4f, 0.1f, 0.0f};
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    float _spread = 1.0f;
    std::string _mesh{"Cube"};
    bool _lit = false;
    bool _playOnEnable = false;

    std::vector<Particle> _particles;
    std::size_t _live = 0;
    bool _warned = false;
};

} // namespace Tarnwick::Engine
