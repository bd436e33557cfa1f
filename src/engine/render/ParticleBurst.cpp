/*
 * Simulates and draws a burst of short-lived pieces. Play fills the particle array, Update
 * advances it by the frame's delta time, and CollectDraws turns each piece that is still alive
 * into a draw item. Expired pieces stay in the array and are told apart by their age, while a
 * separate live count lets updating and drawing stop early once all have expired.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Tarnwick::Engine {

namespace {
constexpr int maximumCount = 10000;
} // namespace

void ParticleBurst::OnEnable()
{
    GetScene()->ListEnabled(*this);
    if (_playOnEnable) {
        Play();
    }
}

void ParticleBurst::OnDisable()
{
    GetScene()->UnlistEnabled(*this);
    // Disabling discards the pieces, so enabling again does not resume a burst halfway.
    Stop();
}

glm::vec3 ParticleBurst::RandomDirection() const
{
    // Uniform over the cap of the sphere around +Y that `spread` opens (1: the whole sphere).
    const float spread = std::clamp(_spread, 0.0f, 1.0f);
    // Equal slices of a sphere's height have equal area, so a uniform y gives uniform directions.
    // With spread 0.5 and a random value of 1, y is 1 - 2 * 0.5 * 1 = 0, the horizon, so the cap
    // is the upper half.
    const float y = 1.0f - 2.0f * spread * Random::Value();
    const float angle = glm::two_pi<float>() * Random::Value();
    // The max keeps a negative argument from sqrt, which would return NaN.
    const float radius = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
}

void ParticleBurst::Play()
{
    // Only the local count is clamped; the field keeps its value. A count of -5 becomes 0 and
    // leaves nothing playing. The warning is given once per component, however often it plays.
    const int count = std::clamp(_count, 0, maximumCount);
    if (count != _count && !_warned) {
        _warned = true;
        DebugLog::LogWarning("particle burst \"" + GetObjectName() + "\": count " + std::to_string(_count) +
                             " is kept between 0 and " + std::to_string(maximumCount));
    }
    const glm::vec3 origin = GetTransform().GetPosition();
    _particles.resize(static_cast<std::size_t>(count));
    for (Particle& particle : _particles) {
        particle.position = origin;
        particle.velocity = RandomDirection() * Random::Range(_speed.x, _speed.y);
        particle.age = 0.0f;
        // The lower bound keeps the lifetime above zero: CollectDraws divides by it, and a new
        // piece of age 0 must count as live.
        particle.lifetime = std::max(Random::Range(_lifetime.x, _lifetime.y), 1e-3f);
    }
    _live = _particles.size();
}

void ParticleBurst::Stop()
{
    _particles.clear();
    _live = 0;
}

void ParticleBurst::Update()
{
    if (_live > 0 && Time::HasCurrent()) {
        Advance(Time::Current().GetDeltaTime());
    }
}

void ParticleBurst::Advance(float seconds)
{
    // Counted afresh on each step, since pieces expire at different times.
    _live = 0;
    for (Particle& particle : _particles) {
        if (particle.age >= particle.lifetime) {
            continue;
        }
        particle.age += seconds;
        // Velocity changes before position, so the move already uses the new speed: from rest, 0.1
        // s at -9.81 gives a velocity of -0.981 and a move of -0.0981.
        particle.velocity += _gravity * seconds;
        particle.position += particle.velocity * seconds;
        if (particle.age < particle.lifetime) {
            ++_live;
        }
    }
}

void ParticleBurst::CollectDraws(std::vector<DrawItem>& out, const glm::vec3& viewPosition) const
{
    const Mesh* mesh = PrimitiveMeshes::Find(_mesh);
    if (mesh == nullptr || _live == 0) {
        return;
    }
    for (const Particle& particle : _particles) {
        if (particle.age >= particle.lifetime) {
            continue;
        }
        // Stays below 1 because expired pieces were skipped. With the default size and colours, t
        // = 0.5 gives size 0.09 and alpha 0.5, which makes the piece transparent.
        const float t = particle.age / particle.lifetime;
        const float size = _size.x + (_size.y - _size.x) * t;
        DrawItem item;
        item.mesh = mesh;
        item.localToWorld = glm::scale(glm::translate(glm::mat4(1.0f), particle.position), glm::vec3(size));
        item.style.lit = _lit;
        item.style.color = _startColor + (_endColor - _startColor) * t;
        item.style.transparent = item.style.color.a < 1.0f;
        item.viewDistance = glm::length(particle.position - viewPosition);
        // Read before the push, this is the index the item is about to take in the shared list.
        item.sequence = out.size();
        out.push_back(item);
    }
}

void ParticleBurst::Register(TypeRegistry& registry)
{
    registry.RegisterObject<ParticleBurst, Component>("ParticleBurst")
        .Field("count", &ParticleBurst::_count)
        .Field("lifetime", &ParticleBurst::_lifetime)
        .Field("speed", &ParticleBurst::_speed)
        .Field("size", &ParticleBurst::_size)
        .Field("startColor", &ParticleBurst::_startColor)
        .Field("endColor", &ParticleBurst::_endColor)
        .Field("gravity", &ParticleBurst::_gravity)
        .Field("spread", &ParticleBurst::_spread)
        .Field("mesh", &ParticleBurst::_mesh)
        .Field("lit", &ParticleBurst::_lit)
        .Field("playOnEnable", &ParticleBurst::_playOnEnable)
        .Method("Play", &ParticleBurst::Play)
        .Method("Stop", &ParticleBurst::Stop);
}

} // namespace Tarnwick::Engine
