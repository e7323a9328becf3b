#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AssetReader;
class Material;
class Transform;

// A number drawn between min and max (both included) each time it is used; equal for a constant.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float constant) : min(constant), max(constant) {}
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
    // Reads a number, or {"min": a, "max": b}.
    void Deserialize(const AssetReader& reader);
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStartColorMode { Color, Gradient, RandomInGradient };
enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A count of particles emitted at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
    float time = 0.0f;
    FloatRange count{30.0f};
    int cycles = 1;          // how many times it fires per cycle of the system
    float interval = 0.01f;  // seconds between its firings

    void Deserialize(const AssetReader& reader);
};

// Everything a designer tunes on a particle system. As a configuration record every field is
// optional: {"duration": 1, "looping": false, "startLifetime": {"min": 0.4, "max": 0.8},
// "startColor": "#ffcc00", "bursts": [{"time": 0, "count": 40}], "shape": "Sphere", ...}.
struct ParticleSystemSettings {
    // Main.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    ParticleStartColorMode startColorMode = ParticleStartColorMode::Color;
    Color startColor = Color::white();
    Gradient startColorGradient; // Gradient: evaluated at the cycle's progress; RandomInGradient: a random point
    float gravityModifier = 0.0f;
    float drag = 0.0f; // speed lost per second, as a fraction
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape: where particles start and which way they fly.
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f; // cone half-angle in degrees, about +z
    Vector3 boxSize = Vector3::one();
    // Over lifetime.
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    AnimationCurve sizeOverLifetime;
    // Drawing: additive glow instead of alpha blending.
    bool additive = false;

    void Deserialize(const AssetReader& reader);
};

// One live particle. Position and velocity are in the system's local space (Local simulation) or
// in world space (World simulation); for a UiParticleSystem they are screen pixels.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor = Color::white();
    Color color = Color::white();
    float startSize = 1.0f;
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A CPU particle system on a GameObject: emits by rate and bursts over cycles of `duration`
// seconds (looping or once), moves particles with gravity and drag, and colours and sizes them
// over their lifetime. It simulates in a frame system (UpdateAll), headless too, so effects run
// the same with and without a window; the renderer draws the live particles as camera-facing
// soft discs. Particles are kept in storage made once per system: no allocation per frame.
//
// States: stopped (nothing alive, not emitting) -> Play -> playing (emitting while a cycle runs)
// -> Stop -> still playing while particles live, not emitting -> stopped. Pause freezes it.
class ParticleSystem : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSystemSettings& settings() { return _settings; }
    const ParticleSystemSettings& settings() const { return _settings; }
    // Replaces the settings (particles alive keep going; storage is remade when maxParticles grows).
    void SetSettings(const ParticleSystemSettings& settings);

    // Starts (or resumes from pause) this system and, with withChildren, every particle system
    // below it. Playing a system that is already playing and emitting changes nothing.
    void Play(bool withChildren = true);
    // Stops emitting; StopEmittingAndClear also kills every live particle at once.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Kills every live particle (the system keeps its state).
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whatever the state (a stopped system starts playing).
    void Emit(int count);
    // Advances this system by `deltaTime` seconds (what UpdateAll does each frame).
    void Simulate(float deltaTime);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    // Seconds into the current cycle.
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // True for interface systems, whose particles are screen pixels drawn with the overlay.
    bool drawsInScreenSpace() const { return SimulatesInScreenSpace(); }

    // The material the renderer draws with ("_BaseColor" tints every particle); null: white.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // A point the particles fly to: after `delayFraction` of their life they turn towards the
    // target's position and reach it by the end of it; a particle that arrives dies. Null: none.
    void SetAttractor(Transform* target, float delayFraction = 0.3f);
    Transform* attractor() const;

    // Runs Simulate on every active system with the frame's delta (scaled, or unscaled for
    // systems that ask for it); the engine calls it once per frame.
    static void UpdateAll();
    // Every active and enabled system (any order).
    static const std::vector<ParticleSystem*>& ActiveSystems();
    // Starts the systems' own random streams over from `seed` (the engine does at every start): the
    // systems made after it draw the same streams in every run with that seed, however many systems
    // an earlier run in the process made.
    static void RestartSeeds(std::uint64_t seed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    // Where an attracted particle heads for, in the space its positions are in.
    virtual Vector3 AttractorPoint() const;
    // The emitter's placement for World simulation (a UI system answers its screen position).
    virtual Vector3 EmitterPosition() const;
    virtual Vector3 TransformDirectionToSimulation(const Vector3& local) const;
    virtual bool SimulatesInScreenSpace() const { return false; }
    // Runs at the start of each Simulate that does work.
    virtual void BeforeSimulate() {}

private:
    void Reserve();
    void StartCycle();
    void EmitOne();
    void EmitBursts(float previousTime, float currentTime);
    void StepParticles(float deltaTime);
    float RandomValue();
    float RandomIn(const FloatRange& range);
    void SampleShape(Vector3& position, Vector3& direction);
    std::vector<ParticleSystem*> ChildSystems(bool withChildren);
    template <typename Action>
    void ForEachSystem(bool withChildren, Action action);

    ParticleSystemSettings _settings;
    std::vector<Particle> _particles;
    std::shared_ptr<Material> _material;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    float _time = 0.0f;
    float _delayLeft = 0.0f;
    float _emitCarry = 0.0f;
    std::uint32_t _random = 0;
    Ref<Transform> _attractor;
    float _attractDelay = 0.3f;
    std::size_t _registryIndex = 0;
    bool _registered = false;
};

} // namespace engine
