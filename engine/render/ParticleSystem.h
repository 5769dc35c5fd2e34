#pragma once
// [SECTION] Settings
// [SECTION] ParticleSystem
#include <random>
#include <string>
#include <vector>

#include "engine/core/Core.h"

// [SECTION] Settings

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Circle, Cone };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleSystemBurst {
    float time = 0;  // seconds into the cycle
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    static void Reflect(TypeBuilder<ParticleSystemBurst>& b);
};

struct ParticleSystemMain {
    float duration = 5;  // seconds of one emission cycle
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float startRotation = 0;  // degrees
    Color startColor;
    // Times the world's gravity (0, -9.81).
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    int maxParticles = 1000;
    static void Reflect(TypeBuilder<ParticleSystemMain>& b);
};

struct ParticleSystemEmission {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleSystemBurst> bursts;
    static void Reflect(TypeBuilder<ParticleSystemEmission>& b);
};

// In the object's plane: a circle (or an arc of it, counter-clockwise from the local x axis)
// emitting outwards, or a cone around the local y axis.
struct ParticleSystemShape {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25;  // cone: half the opening, degrees
    float radius = 1;
    float radiusThickness = 1;  // 1 emits from the whole area, 0 from the edge only
    float arc = 360;            // circle: degrees
    // Stretches the emission area along the object's axes; z is carried for content that sets
    // it, the flat plane having no depth.
    Vector3 scale{1, 1, 1};
    static void Reflect(TypeBuilder<ParticleSystemShape>& b);
};

// [SECTION] ParticleSystem

// Flat particles, simulated once per frame in scaled time. Particle systems on descendant
// objects are its children: Play, Stop and Clear reach them too unless told otherwise.
class ParticleSystem : public Component {
public:
    // A particle as the renderer draws it: world position, size in world units, rotation in
    // degrees, colour.
    struct Particle {
        Vector2 position;
        float size = 1;
        float rotation = 0;
        Color color;
    };

    ParticleSystemMain main;
    ParticleSystemEmission emission;
    ParticleSystemShape shape;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Starts a cycle; a system already playing goes on. Play() includes the children.
    void Play() { Play(true); }
    void Play(bool withChildren);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not.
    void Emit(int count);

    // From Play until Stop, or until a cycle without loop has ended and its particles are gone.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && live_.empty(); }
    bool IsAlive() const { return isEmitting() || !live_.empty(); }
    int particleCount() const { return static_cast<int>(live_.size()); }
    float time() const { return time_; }  // seconds into the current cycle
    const std::vector<Particle>& liveParticles() const { return out_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Advances by dt seconds; Update calls it with the frame's scaled time.
    void Simulate(float dt);

    static void Reflect(TypeBuilder<ParticleSystem>& b);

private:
    struct Live {
        Vector2 position;  // in the simulation space
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        Color color;
    };
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Spawn(int count);
    void EmitOverTime(float dt);
    void Publish();
    float Uniform(float lo, float hi);

    std::vector<Live> live_;
    std::vector<Particle> out_;
    std::minstd_rand rng_{0};
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool freshCycle_ = true;
    float time_ = 0;
    float delayLeft_ = 0;
    float rateCarry_ = 0;
};
