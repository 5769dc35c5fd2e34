#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "level/solutions/SolutionShot.h"
#include "tools/autoplay/StageId.h"

class GameController;
class HeadlessEngine;
class LevelSolution;
class RenderModule;
class TargetedMissile;
template <class T>
class Ref;

// How the stage's hero takes the finger.
enum class AimKind {
    None,      // no hero input found
    Pointing,  // the pointing input: the touch gives the direction
    Drag,      // the drag input: the finger's movement gives direction and length
    Stick,     // the missile launcher: the on-screen stick sets it off and steers it
};

// What a run of a stage came to.
struct RunOutcome {
    bool won = false;
    bool lost = false;
    int stars = 0;
    int enemies = 0;  // announced by the stage
    int kills = 0;
    int gestures = 0;
    int64_t frames = 0;
    // How far the player's gestures moved the stage's bodies, in world units (each body's
    // share capped): tells a near miss from a shot into the void when nothing died.
    float stirred = 0;
    // The nearest the last shot's own projectiles came to a live enemy's chest, in world
    // units: how near a miss was when nothing moved.
    float closest = 1e9f;
    bool ended() const { return won || lost; }
};

// One stage played from a fresh start of the game in its own headless engine, as a player
// would: the boot scene runs, the curtain opens the level scene "GameRoom" on the stage (chosen
// as the level picker chooses it), a tutorial panel is closed by its button, and each shot is
// the finger's press, movement and release through the hero's real input. After each shot the
// run waits for the stage to settle: the stage ended, or the shot went off (a throw waits for
// the hero's animation), the hero can aim again, no hero bullet
// or grenade is alive and every dynamic body has come to rest (or a time cap passed).
//
// With the same seed and shots, two runs end in the same state: time is the frame clock,
// random numbers come from the seeded stream, and each run is a new physics world.
class LevelRun {
public:
    struct Options {
        std::string assetsDir;  // empty: the built-in assets
        double startSeconds = 12;
        double settleSeconds = 8;
        double endSeconds = 8;
        // Keeps the wall-clock time of every frame (benchmarks only; never read by play).
        bool timeFrames = false;
    };

    explicit LevelRun(StageId stage) : LevelRun(stage, Options{}) {}
    LevelRun(StageId stage, Options options);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // The stage's recorded solution, read from the assets as the game reads data assets; none
    // when there is none.
    std::shared_ptr<LevelSolution> LoadSolution();

    // Boots with the random stream seeded and runs until the hero can take the first shot.
    // False, with failure() saying why, when that moment never comes.
    bool Start(uint32_t seed);
    // One shot, then the wait for the stage to settle. False when the stage had already ended
    // or could not take the shot (see failure()).
    bool Play(const SolutionShot& shot);
    // After the last shot: runs until the stage is won or lost, or the time cap passes.
    const RunOutcome& Finish();
    // Start, every shot (stopping when the stage ends) and Finish.
    const RunOutcome& PlayAll(uint32_t seed, const std::vector<SolutionShot>& shots);

    const RunOutcome& outcome() const { return outcome_; }
    const std::string& failure() const { return failure_; }
    const StageId& stage() const { return stage_; }
    AimKind aimKind() const;
    // The drag input's longest aim; 1 for the other inputs.
    float maxAimLength() const;
    // The hero can take a shot now: the stage is on and the hero's input is switched on.
    bool CanAim() const;
    // The missile's speed while steered; 0 for the other heroes.
    float missileSpeed() const;
    // No collider of the missile's DeathMask lies across the way of a body of the radius from
    // from to to (the missile hero's stages only: false for the others).
    bool ClearWay(Vector2 from, Vector2 to, float radius) const;
    // Where the hero aims from (the waiting missile for the missile hero), and where the announced
    // enemies still alive stand (chest high).
    Vector2 AimOrigin() const;
    std::vector<Vector2> EnemyTargets() const;
    // The explosive crates not yet gone off: what a shot may set off to reach the enemies.
    std::vector<Vector2> BlastTargets() const;
    // Every body's pose and the run's counters, hashed bit for bit: equal digests, same end.
    std::string StateDigest() const;

    GameController* controller() const;
    HeadlessEngine& session() { return *session_; }
    RenderModule* render();
    void Step();
    // Errors and warnings logged during the run.
    const std::vector<std::string>& problems() const;
    // With timeFrames: each frame's wall-clock seconds, and those from the curtain's scene change
    // to the level scene up to the first frame the hero could aim (the stage's load).
    const std::vector<double>& frameSeconds() const { return frameSeconds_; }
    double loadSeconds() const;

private:
    bool StepUntil(double seconds, bool (LevelRun::*done)() const);
    bool Settled() const;
    bool StartedUp() const;
    void CloseTutorial();
    bool PressPoint(Vector2 world, Vector2& screen) const;
    bool PointAt(const SolutionShot& shot);
    bool DragTo(const SolutionShot& shot);
    bool Steer(const SolutionShot& shot);
    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    // Waits for the stage to rest after a gesture; firedBefore: the shots fired before it.
    void Settle(int firedBefore);
    struct Poses;
    std::unique_ptr<Poses> TakePoses() const;
    float Stirred(const Poses& before) const;
    void TrackShot();
    void HoldStick(Vector2 at, double until, const Ref<TargetedMissile>& missile);

    StageId stage_;
    Options options_;
    std::unique_ptr<HeadlessEngine> session_;
    RunOutcome outcome_;
    std::string failure_;
    int restFrames_ = 0;
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
    // The shot under way: bodies there before it, when it began, the ones it set flying.
    std::unique_ptr<Poses> shotBefore_;
    double shotBegan_ = 0;
    struct Tracked;
    std::unique_ptr<Tracked> tracked_;
    std::vector<double> frameSeconds_;
    size_t sceneChangeFrame_ = 0;
    size_t firstAimFrame_ = 0;
};
