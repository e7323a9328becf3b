/*
 * Runs particle effects on the CPU: enabled systems sit in one shared list, and UpdateAll steps
 * through it with scaled or unscaled time. Simulate first ages and moves the particles already
 * alive, then walks the emission cycle and adds new ones from the rate and the bursts, so a new
 * particle first moves in the next step. Play sets the cycle up through StartCycle, and Stop ends
 * emission while live particles finish. Reserve applies the particle limit that EmitOne then
 * checks.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr float GRAVITY = 9.81f;
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
constexpr int MAX_PARTICLES_LIMIT = 100000;

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

constexpr std::uint32_t FIRST_SEED = 0x2545F491u;
std::uint32_t g_nextSeed = FIRST_SEED;

// Leaves value as it was when the field gives no text or the text matches no name; the second case
// is also reported through Fail.
template <typename E>
void ReadEnumName(const AssetReader& reader, std::string_view field, E& value, std::initializer_list<std::pair<const char*, E>> names) {
    std::string text;
    if (!reader.Read(field, text)) return;
    for (const auto& [name, member] : names) {
        if (text == name) {
            value = member;
            return;
        }
    }
    reader.Fail(field, "names no member: \"" + text + "\"");
}

} // namespace

void FloatRange::Deserialize(const AssetReader& reader) {
    reader.Read("min", min);
    reader.Read("max", max);
}

void ParticleBurst::Deserialize(const AssetReader& reader) {
    reader.Read("time", time);
    // The two forms are told apart here because FloatRange's own Deserialize reads just the min
    // and max fields. A plain 40 becomes the range 40 to 40.
    if (reader.Has("count") && reader.object().at("count").is_number()) {
        float constant = 0.0f;
        reader.Read("count", constant);
        count = FloatRange(constant);
    } else {
        reader.Read("count", count);
    }
    reader.Read("cycles", cycles);
    reader.Read("interval", interval);
}

void ParticleSystemSettings::Deserialize(const AssetReader& reader) {
    auto readRange = [&reader](std::string_view field, FloatRange& range) {
        if (reader.Has(field) && reader.object().at(std::string(field)).is_number()) {
            float constant = 0.0f;
            reader.Read(field, constant);
            range = FloatRange(constant);
        } else {
            reader.Read(field, range);
        }
    };
    reader.Read("duration", duration);
    reader.Read("looping", looping);
    reader.Read("playOnAwake", playOnAwake);
    reader.Read("startDelay", startDelay);
    readRange("startLifetime", startLifetime);
    readRange("startSpeed", startSpeed);
    readRange("startSize", startSize);
    ReadEnumName(reader, "startColorMode", startColorMode,
                 {{"Color", ParticleStartColorMode::Color}, {"Gradient", ParticleStartColorMode::Gradient},
                  {"RandomInGradient", ParticleStartColorMode::RandomInGradient}});
    ReadColor(reader, "startColor", startColor);
    reader.Read("startColorGradient", startColorGradient);
    reader.Read("gravityModifier", gravityModifier);
    reader.Read("drag", drag);
    ReadEnumName(reader, "simulationSpace", simulationSpace,
                 {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}});
    reader.Read("useUnscaledTime", useUnscaledTime);
    reader.Read("maxParticles", maxParticles);
    reader.Read("rateOverTime", rateOverTime);
    reader.Read("bursts", bursts);
    ReadEnumName(reader, "shape", shape,
                 {{"Point", ParticleShape::Point}, {"Sphere", ParticleShape::Sphere}, {"Hemisphere", ParticleShape::Hemisphere},
                  {"Cone", ParticleShape::Cone}, {"Box", ParticleShape::Box}});
    reader.Read("radius", radius);
    reader.Read("angle", angle);
    reader.Read("boxSize", boxSize);
    reader.Read("colorOverLifetimeEnabled", colorOverLifetimeEnabled);
    reader.Read("colorOverLifetime", colorOverLifetime);
    reader.Read("sizeOverLifetimeEnabled", sizeOverLifetimeEnabled);
    reader.Read("sizeOverLifetime", sizeOverLifetime);
    reader.Read("additive", additive);
    // Giving a gradient or curve without its switch turns it on; a record that states the switch,
    // even as false, keeps what it states.
    if (reader.Has("colorOverLifetime") && !reader.Has("colorOverLifetimeEnabled")) colorOverLifetimeEnabled = true;
    if (reader.Has("sizeOverLifetime") && !reader.Has("sizeOverLifetimeEnabled")) sizeOverLifetimeEnabled = true;
}

// Folds the upper half of the seed into the lower one, so seeds that differ just in their high
// bits still give different streams. Systems that already exist keep their current state.
void ParticleSystem::RestartSeeds(std::uint64_t seed) { g_nextSeed = FIRST_SEED ^ static_cast<std::uint32_t>(seed ^ (seed >> 32)); }

ParticleSystem::ParticleSystem() {
    g_nextSeed = g_nextSeed * 1664525u + 1013904223u;
    // The low bit is forced on because a xorshift state of zero would stay zero, and RandomValue
    // would return 0 from then on.
    _random = g_nextSeed | 1u;
}

ParticleSystem::~ParticleSystem() {
    if (_registered) {
        auto& systems = Registry();
        ParticleSystem* last = systems.back();
        systems[_registryIndex] = last;
        last->_registryIndex = _registryIndex;
        systems.pop_back();
    }
}

void ParticleSystem::SetSettings(const ParticleSystemSettings& settings) {
    _settings = settings;
    Reserve();
}

// settings() hands out a mutable reference, so the limit may have changed without passing through
// SetSettings; Awake, Play and Emit therefore call this again. A negative limit becomes 0 and
// 250000 becomes 100000. Lowering it drops particles from the end of the vector, whatever their
// age.
void ParticleSystem::Reserve() {
    _settings.maxParticles = std::clamp(_settings.maxParticles, 0, MAX_PARTICLES_LIMIT);
    if (_particles.capacity() < static_cast<std::size_t>(_settings.maxParticles)) {
        _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
    }
    if (_particles.size() > static_cast<std::size_t>(_settings.maxParticles)) {
        _particles.resize(static_cast<std::size_t>(_settings.maxParticles));
    }
}

std::vector<ParticleSystem*> ParticleSystem::ChildSystems(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> systems = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.insert(systems.begin(), this);
    return systems;
}

template <typename Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    // This system alone is the common call of a pooled effect, made every few frames: no list.
    if (!withChildren) {
        action(this);
        return;
    }
    for (ParticleSystem* system : ChildSystems(true)) action(system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* system) {
        // A paused system that was playing continues from its old time and carry, without a new
        // cycle. The return leaves the lambda for this system alone, so the children are still
        // visited.
        if (system->_paused) {
            system->_paused = false;
            if (system->_playing) return;
        }
        if (system->_playing && system->_emitting) return;
        system->Reserve();
        system->_playing = true;
        system->_emitting = true;
        system->StartCycle();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem* system) {
        system->_emitting = false;
        system->_paused = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->_particles.clear();
        if (system->_particles.empty()) system->_playing = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : ChildSystems(withChildren)) {
        if (system->_playing) system->_paused = true;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : ChildSystems(withChildren)) {
        system->_particles.clear();
        if (!system->_emitting) system->_playing = false;
    }
}

void ParticleSystem::Emit(int count) {
    Reserve();
    // Simulate ignores a system that is not playing, so the flag is needed for these particles to
    // move and age. _emitting is left alone: a stopped system plays this batch out and stops
    // again.
    if (count > 0) _playing = true;
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::SetAttractor(Transform* target, float delayFraction) {
    _attractor = Ref<Transform>(target);
    _attractDelay = std::clamp(delayFraction, 0.0f, 0.99f);
}

Transform* ParticleSystem::attractor() const { return _attractor.Get(); }

void ParticleSystem::StartCycle() {
    _time = 0.0f;
    _delayLeft = _settings.startDelay;
    _emitCarry = 0.0f;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (_paused || !_playing || deltaTime <= 0.0f) return;
    BeforeSimulate();
    StepParticles(deltaTime);
    if (_emitting) {
        float step = deltaTime;
        if (_delayLeft > 0.0f) {
            _delayLeft -= step;
            // Time left over from the delay is spent in the same step: with 0.3 s of delay and a
            // step of 0.5 s, _delayLeft becomes -0.2 and emission runs for 0.2 s. The remainder
            // must be taken before the negative value is reset.
            step = _delayLeft < 0.0f ? -_delayLeft : 0.0f;
            if (_delayLeft < 0.0f) _delayLeft = 0.0f;
        }
        // With a duration of zero, untilEnd would be zero and a looping system would not use up
        // its step; the floor keeps the loop below finite.
        const float duration = std::max(_settings.duration, 0.0001f);
        // A long step is cut where a cycle ends. With a duration of 1, _time at 0.9 and a step of
        // 0.3, the first pass covers 0.9 to 1.0 and the second 0.0 to 0.2, so bursts on both sides
        // fire.
        while (step > 0.0f && _emitting) {
            const float previous = _time;
            const float untilEnd = duration - _time;
            const float used = std::min(step, untilEnd);
            _time += used;
            step -= used;
            EmitBursts(previous, _time);
            // Fractions of a particle carry over between steps: at rate 10 and 0.016 s per step
            // the carry grows by 0.16, reaches 1.12 on the seventh step, emits one particle and
            // keeps 0.12.
            _emitCarry += _settings.rateOverTime * used;
            while (_emitCarry >= 1.0f) {
                _emitCarry -= 1.0f;
                EmitOne();
            }
            if (_time >= duration) {
                if (_settings.looping) {
                    _time = 0.0f;
                } else {
                    _time = duration;
                    _emitting = false;
                }
            }
        }
    }
    if (!_emitting && _particles.empty()) _playing = false;
}

// Fires the bursts whose moment lies in the stretch just walked. With time 0.5, cycles 3 and
// interval 0.1 the moments are 0.5, 0.6 and 0.7; a moment at or past the duration lies in no
// stretch.
void ParticleSystem::EmitBursts(float previousTime, float currentTime) {
    for (const ParticleBurst& burst : _settings.bursts) {
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // Each stretch of a cycle owns [previous, current): a burst fires exactly once per cycle.
            if (at < previousTime || at >= currentTime) continue;
            const int count = static_cast<int>(std::lround(RandomIn(burst.count)));
            for (int i = 0; i < count; ++i) EmitOne();
        }
    }
}

void ParticleSystem::EmitOne() {
    if (_particles.size() >= static_cast<std::size_t>(_settings.maxParticles)) return;
    Vector3 position;
    Vector3 direction;
    SampleShape(position, direction);
    Particle particle;
    const float speed = RandomIn(_settings.startSpeed);
    if (_settings.simulationSpace == ParticleSimulationSpace::World) {
        particle.position = SimulatesInScreenSpace() ? EmitterPosition() + position : transform()->TransformPoint(position);
        particle.velocity = TransformDirectionToSimulation(direction) * speed;
    } else {
        particle.position = position;
        particle.velocity = direction * speed;
    }
    switch (_settings.startColorMode) {
    case ParticleStartColorMode::Color: particle.startColor = _settings.startColor; break;
    case ParticleStartColorMode::Gradient:
        particle.startColor = _settings.startColorGradient.Evaluate(_time / std::max(_settings.duration, 0.0001f));
        break;
    case ParticleStartColorMode::RandomInGradient: particle.startColor = _settings.startColorGradient.Evaluate(RandomValue()); break;
    }
    particle.color = _settings.colorOverLifetimeEnabled ? particle.startColor * _settings.colorOverLifetime.Evaluate(0.0f)
                                                        : particle.startColor;
    particle.startSize = RandomIn(_settings.startSize);
    particle.size = _settings.sizeOverLifetimeEnabled ? particle.startSize * _settings.sizeOverLifetime.Evaluate(0.0f)
                                                      : particle.startSize;
    // StepParticles divides by the lifetime, so it must stay above zero.
    particle.lifetime = std::max(RandomIn(_settings.startLifetime), 0.001f);
    _particles.push_back(particle);
}

void ParticleSystem::StepParticles(float deltaTime) {
    const bool world = _settings.simulationSpace == ParticleSimulationSpace::World;
    Vector3 gravity = Vector3::down() * (GRAVITY * _settings.gravityModifier);
    // Local particles live in the system's rotated frame, so world-down is turned back into it;
    // otherwise a tilted emitter would make them fall sideways.
    if (!world && !SimulatesInScreenSpace()) gravity = Quaternion::Inverse(transform()->rotation()) * gravity;
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. A drag of 20 would give -1, and the clamp
    // stops the particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - _settings.drag * deltaTime);
    const bool attracted = _attractor.IsAlive();
    const Vector3 target = attracted ? AttractorPoint() : Vector3{};
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += deltaTime;
        bool dead = p.age >= p.lifetime;
        if (!dead) {
            const float progress = p.age / p.lifetime;
            if (attracted && progress > _attractDelay) {
                // Close the remaining distance evenly over the remaining life.
                const float remaining = p.lifetime - (p.age - deltaTime);
                // The share grows as life runs out: 10 units away with 1 s left and steps of 0.25
                // s, it is 1/4, then 1/3, then 1/2, which moves 2.5 units each time.
                const float share = remaining > deltaTime ? deltaTime / remaining : 1.0f;
                p.position += (target - p.position) * share;
                if ((target - p.position).SqrMagnitude() < 1e-6f) dead = true;
            } else {
                p.velocity = (p.velocity + gravity * deltaTime) * keep;
                p.position += p.velocity * deltaTime;
            }
            p.color = _settings.colorOverLifetimeEnabled ? p.startColor * _settings.colorOverLifetime.Evaluate(progress)
                                                         : p.startColor;
            p.size = _settings.sizeOverLifetimeEnabled ? p.startSize * _settings.sizeOverLifetime.Evaluate(progress)
                                                       : p.startSize;
        }
        if (dead) {
            // The last particle fills the gap and i stays put, so the moved one is handled next.
            // The order of the vector is not kept.
            p = _particles.back();
            _particles.pop_back();
        } else {
            ++i;
        }
    }
}

float ParticleSystem::RandomValue() {
    // xorshift32: each system has its own stream, so effects never shift the game's random numbers.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits are kept because a float holds that many exactly; the result runs from 0 up
    // to but not including 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::RandomIn(const FloatRange& range) {
    if (range.min == range.max) return range.min;
    return range.min + (range.max - range.min) * RandomValue();
}

void ParticleSystem::SampleShape(Vector3& position, Vector3& direction) {
    // Picks points in a cube until one falls inside the unit ball, which spreads the directions
    // evenly; normalising any cube point would favour the corners. Very short vectors are refused
    // before the division, and after 16 misses the answer is up.
    auto randomUnit = [this] {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const Vector3 v{RandomValue() * 2.0f - 1.0f, RandomValue() * 2.0f - 1.0f, RandomValue() * 2.0f - 1.0f};
            const float sqr = v.SqrMagnitude();
            if (sqr > 1e-4f && sqr <= 1.0f) return v / std::sqrt(sqr);
        }
        return Vector3::up();
    };
    switch (_settings.shape) {
    case ParticleShape::Point:
        position = Vector3::zero();
        direction = randomUnit();
        break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
        direction = randomUnit();
        if (_settings.shape == ParticleShape::Hemisphere && direction.z < 0.0f) direction.z = -direction.z;
        // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, which
        // encloses an eighth of the ball.
        position = direction * (_settings.radius * std::cbrt(RandomValue()));
        break;
    }
    case ParticleShape::Cone: {
        const float angle = std::clamp(_settings.angle, 0.0f, 89.0f) * DEG_TO_RAD;
        const float around = RandomValue() * 6.2831853f;
        // The square root fills the disc evenly: a draw of 0.25 gives distance 0.5, within which a
        // quarter of the area lies. At distance 1 the direction tilts by exactly the cone angle.
        const float distance = std::sqrt(RandomValue());
        const Vector3 offset{std::cos(around) * distance, std::sin(around) * distance, 0.0f};
        position = offset * _settings.radius;
        // Tilted outwards in proportion to the distance from the axis.
        direction = (Vector3::forward() + offset * std::tan(angle)).Normalized();
        break;
    }
    case ParticleShape::Box:
        position = {(RandomValue() - 0.5f) * _settings.boxSize.x, (RandomValue() - 0.5f) * _settings.boxSize.y,
                    (RandomValue() - 0.5f) * _settings.boxSize.z};
        direction = Vector3::forward();
        break;
    }
}

Vector3 ParticleSystem::AttractorPoint() const {
    const Transform* target = _attractor.Get();
    if (!target) return {};
    if (_settings.simulationSpace == ParticleSimulationSpace::World) return target->position();
    return transform()->InverseTransformPoint(target->position());
}

Vector3 ParticleSystem::EmitterPosition() const { return transform()->position(); }

Vector3 ParticleSystem::TransformDirectionToSimulation(const Vector3& local) const {
    return transform()->TransformDirection(local);
}

void ParticleSystem::UpdateAll() {
    const auto& systems = Registry();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        ParticleSystem* system = systems[i];
        system->Simulate(system->_settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

const std::vector<ParticleSystem*>& ParticleSystem::ActiveSystems() { return Registry(); }

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::OnEnable() {
    if (!_registered) {
        auto& systems = Registry();
        _registryIndex = systems.size();
        systems.push_back(this);
        _registered = true;
    }
    // Disabling leaves _playing set, so a system switched off in mid-effect carries on here
    // instead of restarting.
    if (_settings.playOnAwake && !_playing) Play(false);
}

void ParticleSystem::OnDisable() {
    if (_registered) {
        auto& systems = Registry();
        // In a list A, B, C, D, removing B gives A, D, C. The moved system's index must follow, or
        // its own removal would hit the wrong slot. If this system is the last one, it replaces
        // itself and is then dropped.
        ParticleSystem* last = systems.back();
        systems[_registryIndex] = last;
        last->_registryIndex = _registryIndex;
        systems.pop_back();
        _registered = false;
    }
}

} // namespace engine
