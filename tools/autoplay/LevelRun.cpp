/*
 * Boots the game headless into one stage and plays it by injected pointer events, as a finger
 * would. Start loads the boot scene and steps until the hero can aim; Play then makes one gesture
 * per shot and waits for the stage to settle; Finish waits for the result. The game reports back
 * through static events whose handlers, run inside Step, fill outcome_. Every wait is bounded in
 * game time. A start or gesture that fails leaves its reason in failure_, while a stage that has
 * ended stops play with no failure.
 */
#include "tools/autoplay/LevelRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "content/bosses/IBoss.h"
#include "content/explosives/ExplosionBox.h"
#include "content/npc/EnemyController.h"
#include "content/npc/NPCEntity.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/projectiles/GrenadeBehaviour.h"
#include "content/projectiles/SpearBehaviour.h"
#include "content/projectiles/TargetedMissile.h"
#include "engine/core/Core.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GameActions.h"
#include "foundation/ui/LoadingCanvasController.h"
#include "level/controller/GameController.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/GameplayeHelper.h"
#include "level/hero/ProjectileShooter.h"
#include "level/input/DirectionInput.h"
#include "level/input/ThrowingInput.h"
#include "level/solutions/LevelSolution.h"
#include "level/tutorial/TutorialController.h"
#include "platform/joystick/OnScreenJoystick.h"
#include "tools/autoplay/HeadlessEngine.h"

namespace {

// A body slower than this is at rest.
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 3;  // degrees per second
// Frames of rest in a row before the stage counts as settled.
constexpr int kRestFrames = 10;
// A gesture's share of each body's movement, for the near-miss measure.
constexpr float kStirCap = 3;
// Frames the finger stays down on a pointing shot before the release.
constexpr int kHoldFrames = 4;
constexpr int kDragMoves = 8;
// The missile is steered at most this long.
constexpr double kSteerSeconds = 6;
// A hero whose throw waits for his animation lets the shot go this long after the release at
// most; a gesture that fires nothing is given up on after it.
constexpr double kShotWaitSeconds = 1.5;
// Bodies that come up this long after a shot begins are its own projectiles (what enemies fire
// back comes later).
constexpr double kShotSightSeconds = 1.5;

// Unit vector for an angle in degrees: 0 gives (1, 0) and 90 gives (0, 1).
Vector2 Direction(float degrees) {
    const double radians = degrees * M_PI / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

Vector2 ToScreen(Vector2 world) {
    Camera* camera = Camera::main();
    if (!camera) return world;
    Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

bool OnScreen(Vector2 screen) {
    constexpr float margin = 2;
    return screen.x >= margin && screen.y >= margin && screen.x <= Screen::width() - margin &&
           screen.y <= Screen::height() - margin;
}

bool OverUi(Vector2 screen) {
    EventSystem* events = EventSystem::current();
    if (!events) return false;
    PointerEventData at(events);
    at.position = screen;
    std::vector<RaycastResult> hits;
    events->RaycastAll(at, hits);
    return !hits.empty();
}

template <class T>
T* Live() {
    return Object::FindObjectOfType<T>();
}

void Mix(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

}  // namespace

// The delegates are kept so that the destructor can unsubscribe the very ones the constructor
// added. shotsFired counts over the whole run, so a caller compares it with an earlier reading.
struct LevelRun::Hooks {
    Delegate<std::string> sceneChange;
    Delegate<SinglePlayerGameData, int, int> finished;
    Delegate<> unfinished;
    Delegate<EnemyController*> enemyDied;
    Delegate<GameObject*> shot;
    int shotsFired = 0;
    bool chosen = false;
};

struct LevelRun::Poses {
    std::vector<std::pair<Ref<Rigidbody2D>, Vector2>> bodies;
};

struct LevelRun::Tracked {
    // Addresses to search by; TrackShot does not dereference them, since a body may have been
    // destroyed.
    std::vector<const Rigidbody2D*> before;  // sorted
    std::vector<Ref<Rigidbody2D>> shot;
    std::vector<const Rigidbody2D*> seen;  // sorted; shot's members and late comers
};

// The session comes up first, then the handlers; they capture this, so the run must stay at one
// address while they are subscribed.
LevelRun::LevelRun(StageId stage, Options options) : stage_(stage), options_(std::move(options)) {
    session_ = std::make_unique<HeadlessEngine>(options_.assetsDir);
    hooks_ = std::make_unique<Hooks>();
    // The stage is chosen as the level picker chooses it, just before the curtain loads the
    // level scene; the boot's own choice (the player's frontier) is replaced.
    hooks_->sceneChange = Delegate<std::string>([this](std::string scene) {
        if (scene != "GameRoom" || hooks_->chosen) return;
        hooks_->chosen = true;
        sceneChangeFrame_ = frameSeconds_.size();
        IGameModeData* age = GameModeDataManager::instance()->GetGameModeData(stage_.mode);
        std::optional<WorldData> world = age ? age->GetWorld(stage_.world) : std::nullopt;
        const LevelData* level = world ? world->GetLevel(stage_.stage) : nullptr;
        if (!level) {
            failure_ = stage_.Name() + ": the age's data has no such stage";
            return;
        }
        GameplayeHelper::InitializeGameData(stage_.mode, *level);
    });
    hooks_->finished =
        Delegate<SinglePlayerGameData, int, int>([this](SinglePlayerGameData, int, int stars) {
            // The first result stands; a later win or loss is ignored.
            if (outcome_.ended()) return;
            outcome_.won = true;
            outcome_.stars = stars;
        });
    hooks_->unfinished = Delegate<>([this] {
        if (!outcome_.ended()) outcome_.lost = true;
    });
    hooks_->enemyDied = Delegate<EnemyController*>([this](EnemyController*) { ++outcome_.kills; });
    hooks_->shot = Delegate<GameObject*>([this](GameObject*) { ++hooks_->shotsFired; });
    LoadingCanvasController::OnSceneChange.Add(hooks_->sceneChange);
    GameActions::OnLevelFinished.Add(hooks_->finished);
    GameActions::OnLevelUnfinished.Add(hooks_->unfinished);
    GameActions::OnSpecificEnemyDie.Add(hooks_->enemyDied);
    GameActions::OnPlayerShoot.Register(hooks_->shot);
}

// The handlers go before the session, so events raised while the engine shuts down do not reach a
// half-destroyed run.
LevelRun::~LevelRun() {
    LoadingCanvasController::OnSceneChange.Remove(hooks_->sceneChange);
    GameActions::OnLevelFinished.Remove(hooks_->finished);
    GameActions::OnLevelUnfinished.Remove(hooks_->unfinished);
    GameActions::OnSpecificEnemyDie.Remove(hooks_->enemyDied);
    GameActions::OnPlayerShoot.Unregister(hooks_->shot);
    session_.reset();
}

std::shared_ptr<LevelSolution> LevelRun::LoadSolution() {
    IGameModeData* age = GameModeDataManager::instance()->GetGameModeData(stage_.mode);
    std::optional<WorldData> world = age ? age->GetWorld(stage_.world) : std::nullopt;
    const LevelData* level = world ? world->GetLevel(stage_.stage) : nullptr;
    if (!level) return nullptr;
    const std::string path = LevelSolution::PathFor(age->GetLevelPath(*level));
    // Looks for the file first, so a stage without a recorded solution gives null with no load
    // attempted.
    if (Resources::FindFile(path, {".json"}).empty()) return nullptr;
    return Resources::Load<LevelSolution>(path);
}

RenderModule* LevelRun::render() {
    return session_->render();
}

const std::vector<std::string>& LevelRun::problems() const {
    return session_->problems();
}

// Every frame of a run passes through here, so the frame count, shot tracking and enemy count keep
// up with the game. The engine step comes first because tracking measures the positions it leaves
// behind.
void LevelRun::Step() {
    if (!options_.timeFrames) {
        session_->Step();
    } else {
        const auto begin = std::chrono::steady_clock::now();
        session_->Step();
        frameSeconds_.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    outcome_.frames = session_->frames();
    if (tracked_) TrackShot();
    // Enemies announce themselves as they come in, not all before the first aim.
    if (GameController* game = controller())
        outcome_.enemies = std::max(outcome_.enemies, game->totalEnemies);
}

// Sums the frames from the scene change to the first one after which the hero could aim: with
// marks 40 and 100, frames 40 to 99. Without timeFrames nothing is recorded and the sum is 0.
double LevelRun::loadSeconds() const {
    double sum = 0;
    for (size_t i = sceneChangeFrame_; i < firstAimFrame_ && i < frameSeconds_.size(); ++i)
        sum += frameSeconds_[i];
    return sum;
}

GameController* LevelRun::controller() const {
    return Live<GameController>();
}

AimKind LevelRun::aimKind() const {
    // Asked first because a missile hero also carries the drag input and would otherwise count as
    // Drag.
    if (Live<ProjectileShooter>()) return AimKind::Stick;
    if (Live<ThrowingInput>()) return AimKind::Drag;
    if (Live<DirectionInput>()) return AimKind::Pointing;
    return AimKind::None;
}

// Longest length a shot can use: the input's own limit for a drag, the full radius of the stick
// for the missile. A pointing shot ignores length.
float LevelRun::maxAimLength() const {
    if (aimKind() != AimKind::Drag) return 1;
    return Live<ThrowingInput>()->inputSize.y;
}

float LevelRun::missileSpeed() const {
    auto* shooter = aimKind() == AimKind::Stick ? Live<ProjectileShooter>() : nullptr;
    return shooter && shooter->Projectile ? shooter->Projectile->MovementSpeed : 0;
}

// Casts three parallel rays against the layers in the missile's DeathMask. Going from (0, 0) to
// (0, 4) with radius 0.3, they start at x = 0, -0.3 and 0.3. Triggers do not block, a path of no
// length is clear, and without a missile the answer is false.
bool LevelRun::ClearWay(Vector2 from, Vector2 to, float radius) const {
    auto* shooter = aimKind() == AimKind::Stick ? Live<ProjectileShooter>() : nullptr;
    if (!shooter || !shooter->Projectile) return false;
    const int mask = shooter->Projectile->DeathMask;
    const Vector2 way = to - from;
    const float length = way.magnitude();
    if (length <= 0) return true;
    const Vector2 along = way / length;
    const Vector2 side{-along.y, along.x};
    // The body's middle and both its flanks.
    for (float s : {0.0f, radius, -radius}) {
        for (const RaycastHit2D& hit : Physics2D::RaycastAll(from + side * s, along, length, mask))
            if (hit.collider && !hit.collider->isTrigger()) return false;
    }
    return true;
}

Vector2 LevelRun::AimOrigin() const {
    // The missile hero carries the drag input too; the missile is what flies.
    if (auto* shooter = Live<ProjectileShooter>()) {
        Vector3 at = shooter->Projectile ? shooter->Projectile->transform()->position()
                                         : shooter->transform()->position();
        return {at.x, at.y};
    }
    if (auto* input = Live<DirectionInput>()) {
        Vector3 at = input->AimPosition();
        return {at.x, at.y};
    }
    if (auto* input = Live<ThrowingInput>()) {
        Vector3 at = input->transform()->position();
        return {at.x, at.y};
    }
    return {};
}

// Aims above the enemy's position: one standing at (2.4, -5.5) gives (2.4, -4.3). An enemy with no
// entity counts as alive.
std::vector<Vector2> LevelRun::EnemyTargets() const {
    std::vector<Vector2> targets;
    for (EnemyController* enemy : Object::FindObjectsOfType<EnemyController>()) {
        if (enemy->entity && enemy->entity->IsDead()) continue;
        Vector3 at = enemy->transform()->position();
        targets.push_back({at.x, at.y + 1.2f});
    }
    return targets;
}

std::vector<Vector2> LevelRun::BlastTargets() const {
    std::vector<Vector2> targets;
    for (ExplosionBox* box : Object::FindObjectsOfType<ExplosionBox>()) {
        if (box->exploding) continue;
        Vector3 at = box->transform()->position();
        targets.push_back({at.x, at.y});
    }
    return targets;
}

// True when a new gesture could begin on this frame: the stage allows actions, the hero's input is
// enabled and no earlier press or missile is still under way. Start, Play and Settle all wait on
// it.
bool LevelRun::CanAim() const {
    GameController* game = controller();
    if (!game || !game->ActionsAllowed() || outcome_.ended()) return false;
    switch (aimKind()) {
        case AimKind::Pointing:
            return Live<DirectionInput>()->inputEnabled && !Live<DirectionInput>()->isPressed;
        case AimKind::Drag:
            return Live<ThrowingInput>()->inputEnable && !Live<ThrowingInput>()->isPressed;
        case AimKind::Stick: {
            auto* shooter = Live<ProjectileShooter>();
            return shooter->inputEnable && shooter->Projectile && !shooter->setOff;
        }
        case AimKind::None:
            break;
    }
    return false;
}

// The condition is tested before the clock, so one that already holds costs no frame and one that
// comes true on the last frame still counts.
bool LevelRun::StepUntil(double seconds, bool (LevelRun::*done)() const) {
    const double end = session_->now() + seconds;
    while (!(this->*done)()) {
        if (session_->now() >= end) return false;
        Step();
    }
    return true;
}

bool LevelRun::StartedUp() const {
    // A failure ends the wait in Start at once; Start then sees failure_ and returns false.
    if (!failure_.empty()) return true;
    if (!CanAim()) return false;
    // A boss keeps the hero's input off until its fight, but before the level's first frame the
    // input is still on by default.
    if (Live<IBoss>() && !controller()->started()) return false;
    // The curtain must have lifted from where the finger comes down.
    Vector2 screen;
    return PressPoint(AimOrigin() + Vector2{1.5f, 1.5f}, screen) ||
           PressPoint(AimOrigin() + Vector2{-1.5f, 1.5f}, screen);
}

// Taps the centre of the first usable button under the tutorial, one tap per call. Start calls it
// before each frame of its wait, so a tutorial that needs several taps gets them on later passes.
// A tap costs two frames.
void LevelRun::CloseTutorial() {
    TutorialController* tutorial = Live<TutorialController>();
    if (!tutorial) return;
    for (Button* button : tutorial->gameObject()->GetComponentsInChildren<Button>()) {
        if (!button->gameObject()->activeInHierarchy() || !button->interactable()) continue;
        auto* rect = button->GetComponent<RectTransform>();
        if (!rect) continue;
        Rect r = rect->worldRect();
        Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        Press(centre);
        Release(centre);
        return;
    }
}

bool LevelRun::Start(uint32_t seed) {
    // Seeded before the boot scene loads, so that random choices made during loading repeat from
    // run to run.
    Random::InitState(seed);
    SceneManager::LoadScene("Boot");
    const double end = session_->now() + options_.startSeconds;
    while (!StartedUp()) {
        if (session_->now() >= end) {
            const std::string within = " within " +
                                       std::to_string(static_cast<int>(options_.startSeconds)) +
                                       " s of the boot";
            if (!controller()) {
                failure_ = stage_.Name() + ": the level scene did not come up" + within;
            } else if (aimKind() == AimKind::None) {
                failure_ = stage_.Name() + ": the stage has no hero to aim with";
            } else {
                failure_ = stage_.Name() + ": the hero could not aim" + within;
            }
            return false;
        }
        CloseTutorial();
        Step();
        // Set once, as an end mark just past the frame that was timed last, and not before the
        // stage is chosen.
        if (firstAimFrame_ == 0 && hooks_->chosen && CanAim())
            firstAimFrame_ = frameSeconds_.size();
    }
    if (!failure_.empty()) return false;
    if (aimKind() == AimKind::None) {
        failure_ = stage_.Name() + ": the stage has no hero input";
        return false;
    }
    return true;
}

// Press, Move and Release each inject one event and run one frame, so the game handles them one at
// a time.
void LevelRun::Press(Vector2 screen) {
    Input::InjectPointerDown(screen);
    Step();
}

void LevelRun::Move(Vector2 screen) {
    Input::InjectPointerMove(screen);
    Step();
}

void LevelRun::Release(Vector2 screen) {
    Input::InjectPointerUp(screen);
    Step();
}

bool LevelRun::PressPoint(Vector2 world, Vector2& screen) const {
    screen = ToScreen(world);
    return OnScreen(screen) && !OverUi(screen);
}

// Presses, holds and lifts at one point; the shot's length plays no part. For angle 0 and an
// origin of (-3, -5) the first try is (0, -5), then (-1, -5). Fails when all eight points are off
// screen or under the UI.
bool LevelRun::PointAt(const SolutionShot& shot) {
    const Vector2 origin = AimOrigin();
    const Vector2 direction = Direction(shot.angle);
    // Any point along the ray gives the direction; take the first one clear of the HUD.
    for (float reach : {3.0f, 2.0f, 4.5f, 1.5f, 6.0f, 1.0f, 8.0f, 0.6f}) {
        Vector2 screen;
        if (!PressPoint(origin + direction * reach, screen)) continue;
        Press(screen);
        for (int i = 0; i < kHoldFrames; ++i) Move(screen);
        Release(screen);
        return true;
    }
    failure_ = stage_.Name() + ": no point clear of the HUD along the aim";
    return false;
}

bool LevelRun::DragTo(const SolutionShot& shot) {
    ThrowingInput* input = Live<ThrowingInput>();
    const Vector2 direction = Direction(shot.angle);
    const float length = std::clamp(shot.length, 0.0f, input->inputSize.y);
    const Vector2 aim = direction * length;
    // The press starts the aim to the touch's side of the hero; start on the aim's side so the
    // finger travels least.
    const Vector2 origin = AimOrigin();
    const float side = direction.x >= 0 ? 1.0f : -1.0f;
    Vector2 from{};
    bool found = false;
    for (Vector2 offset : {Vector2{1.5f * side, 1.5f}, Vector2{0.8f * side, 0.5f},
                           Vector2{2.5f * side, 3}, Vector2{-1.5f * side, 1.5f}, Vector2{0, 4}}) {
        if (PressPoint(origin + offset, from)) {
            found = true;
            break;
        }
    }
    if (!found) {
        failure_ = stage_.Name() + ": no point clear of the HUD to start the drag";
        return false;
    }
    Press(from);
    if (!input->isPressed) {
        failure_ = stage_.Name() + ": the drag input did not take the press";
        return false;
    }
    // The aim follows the finger's movement times the gain; move it from where the press put it.
    Camera* camera = Camera::main();
    const float gain = input->inputModifier != 0 ? input->inputModifier : 1;
    const Vector3 fromWorld =
        camera ? camera->ScreenToWorldPoint({from.x, from.y, 0}) : Vector3{from.x, from.y, 0};
    // Read after the press, which has already set a first aim. With start (1, 1), wanted aim (3,
    // 2) and gain 2, the finger travels (1, 0.5) in world units.
    const Vector2 start = input->aimDirection;
    const Vector2 travel = (aim - start) / gain;
    Vector2 last = from;
    for (int i = 1; i <= kDragMoves; ++i) {
        const float t = static_cast<float>(i) / kDragMoves;
        last = ToScreen(Vector2{fromWorld.x, fromWorld.y} + travel * t);
        Move(last);
    }
    Release(last);
    return true;
}

// Flies the missile through the on-screen stick: press at its centre, push out to the first angle,
// then change angle at each turn's time. Radius 100, length 0.5 and angle 90 put the finger 50
// pixels above the centre.
bool LevelRun::Steer(const SolutionShot& shot) {
    OnScreenJoystick* stick = Live<OnScreenJoystick>();
    if (!stick) {
        failure_ = stage_.Name() + ": the missile launcher's stick is missing";
        return false;
    }
    RectTransform* area =
        stick->background ? stick->background.get() : stick->GetComponent<RectTransform>();
    if (!area) {
        failure_ = stage_.Name() + ": the stick has no rectangle";
        return false;
    }
    const Rect r = area->worldRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const float radius = std::min(r.width, r.height) / 2;
    const float deflection = radius * std::clamp(shot.length, 0.0f, 1.0f);
    auto* shooter = Live<ProjectileShooter>();
    Ref<TargetedMissile> missile = shooter->Projectile;
    // The missile was there before the shot, so TrackShot would skip it as an old body; it is
    // added by hand so that its nearest approach is measured.
    if (missile && missile->MissleRB && tracked_) tracked_->shot.push_back(missile->MissleRB);
    Press(centre);
    // Each leg is timed from the finger's first move along it.
    Vector2 to = centre + Direction(shot.angle) * deflection;
    // Taken before the moves, so the four frames of pushing out count towards the first leg: a
    // turn after 0.5 s leaves about 0.43 s of holding.
    double legBegan = session_->now();
    for (int i = 1; i <= 4; ++i) Move(centre + (to - centre) * (i / 4.0f));
    for (const SteerTurn& turn : shot.turns) {
        // Once the missile is gone this returns at once, and each remaining turn costs a single
        // frame.
        HoldStick(to, legBegan + turn.after, missile);
        to = centre + Direction(turn.angle) * deflection;
        legBegan = session_->now();
        Move(to);
    }
    // The last leg is held until the missile is gone or the stage is over.
    HoldStick(to, session_->now() + kSteerSeconds, missile);
    Release(to);
    return true;
}

// Repeats the same move every frame, which is also what runs the game meanwhile. A destroyed
// missile makes the reference false and ends the hold.
void LevelRun::HoldStick(Vector2 at, double until, const Ref<TargetedMissile>& missile) {
    while (missile && !outcome_.ended() && session_->now() < until) Move(at);
}

// Runs after each frame of a shot. Bodies that were not there before it are taken in during the
// first 1.5 s, the dynamic ones as projectiles; after that the list is fixed but its distances are
// still measured.
void LevelRun::TrackShot() {
    Tracked& t = *tracked_;
    if (session_->now() - shotBegan_ <= kShotSightSeconds) {
        for (Rigidbody2D* body : Object::FindObjectsOfType<Rigidbody2D>()) {
            if (std::binary_search(t.before.begin(), t.before.end(), body)) continue;
            auto at = std::lower_bound(t.seen.begin(), t.seen.end(), body);
            if (at != t.seen.end() && *at == body) continue;
            t.seen.insert(at, body);
            if (body->bodyType() == RigidbodyType2D::Dynamic) t.shot.emplace_back(body);
        }
    }
    if (t.shot.empty()) return;
    const std::vector<Vector2> targets = EnemyTargets();
    for (const Ref<Rigidbody2D>& body : t.shot) {
        if (!body || !body->simulated()) continue;
        for (Vector2 target : targets)
            outcome_.closest = std::min(outcome_.closest, (body->position() - target).magnitude());
    }
}

// Plays one shot from aim to rest. False means it was not played: with a reason in failure_ if the
// hero or the gesture failed, with none if the stage ended first. A gesture that fires nothing
// still counts in gestures.
bool LevelRun::Play(const SolutionShot& shot) {
    if (outcome_.ended()) return false;
    if (!StepUntil(options_.settleSeconds, &LevelRun::CanAim)) {
        if (!outcome_.ended())
            failure_ = stage_.Name() + ": the hero could not aim again for shot " +
                       std::to_string(outcome_.gestures + 1);
        return false;
    }
    if (shot.wait > 0) {
        const double until = session_->now() + shot.wait;
        while (session_->now() < until && !outcome_.ended()) Step();
        if (!StepUntil(options_.settleSeconds, &LevelRun::CanAim)) {
            if (!outcome_.ended())
                failure_ = stage_.Name() + ": the hero could not aim after the wait for shot " +
                           std::to_string(outcome_.gestures + 1);
            return false;
        }
    }
    // The snapshot must precede the gesture: it is the baseline for Stirred, and its sorted
    // addresses tell TrackShot which bodies are old.
    std::unique_ptr<Poses> before = TakePoses();
    tracked_ = std::make_unique<Tracked>();
    for (const auto& [body, at] : before->bodies) tracked_->before.push_back(body.get());
    std::sort(tracked_->before.begin(), tracked_->before.end());
    shotBegan_ = session_->now();
    // Reset per shot, so closest describes the latest one; the value stays this large if nothing
    // was measured.
    outcome_.closest = 1e9f;
    const int firedBefore = hooks_->shotsFired;
    bool played = false;
    switch (aimKind()) {
        case AimKind::Pointing:
            played = PointAt(shot);
            break;
        case AimKind::Drag:
            played = DragTo(shot);
            break;
        case AimKind::Stick:
            played = Steer(shot);
            break;
        case AimKind::None:
            failure_ = stage_.Name() + ": the stage has no hero input";
            break;
    }
    if (!played) {
        tracked_.reset();
        return false;
    }
    ++outcome_.gestures;
    Settle(firedBefore);
    tracked_.reset();
    outcome_.stirred += Stirred(*before);
    return true;
}

bool LevelRun::Settled() const {
    return outcome_.ended() || restFrames_ >= kRestFrames;
}

// Steps until the stage has rested for kRestFrames in a row, has ended, or settleSeconds have
// passed; running out of time is not a failure. Rest needs the shot fired, the hero able to aim,
// no bullets or grenades about, and slow bodies.
void LevelRun::Settle(int firedBefore) {
    restFrames_ = 0;
    const double released = session_->now();
    const double end = released + options_.settleSeconds;
    // The missile spends no shot and is gone by now; the other heroes' throws may wait for
    // their animation.
    const bool waitForShot = aimKind() != AimKind::Stick;
    while (!Settled() && session_->now() < end) {
        Step();
        // Before a delayed throw everything may look still, so rest does not count until the shot
        // is seen or 1.5 s have gone by.
        const bool fired = !waitForShot || hooks_->shotsFired > firedBefore ||
                           session_->now() - released > kShotWaitSeconds;
        bool resting = fired && CanAim() && BulletBehaviour::BULLETS_EXISTS == 0 &&
                       GrenadeBehaviour::GRENADES_EXISTS == 0;
        if (resting) {
            for (Rigidbody2D* body : Object::FindObjectsOfType<Rigidbody2D>()) {
                // Kinematic, static and sleeping bodies are left out, so a kinematic body that
                // keeps moving does not hold up the wait.
                if (body->bodyType() != RigidbodyType2D::Dynamic || !body->simulated() ||
                    !body->IsAwake())
                    continue;
                if (body->velocity().magnitude() > kRestSpeed ||
                    std::abs(body->angularVelocity()) > kRestSpin) {
                    resting = false;
                    break;
                }
            }
        }
        restFrames_ = resting ? restFrames_ + 1 : 0;
    }
}

// A win or loss may be announced some time after the last shot has settled. If none comes within
// endSeconds, the outcome is returned with neither set.
const RunOutcome& LevelRun::Finish() {
    const double end = session_->now() + options_.endSeconds;
    while (!outcome_.ended() && session_->now() < end) Step();
    return outcome_;
}

// Shots left over after the end are not played. A shot that fails stops the series, but Finish
// still runs, since earlier shots may yet decide the stage.
const RunOutcome& LevelRun::PlayAll(uint32_t seed, const std::vector<SolutionShot>& shots) {
    if (!Start(seed)) return outcome_;
    for (const SolutionShot& shot : shots) {
        if (outcome_.ended() || !Play(shot)) break;
    }
    return Finish();
}

std::unique_ptr<LevelRun::Poses> LevelRun::TakePoses() const {
    auto poses = std::make_unique<Poses>();
    for (Rigidbody2D* body : Object::FindObjectsOfType<Rigidbody2D>())
        poses->bodies.push_back({Ref<Rigidbody2D>(body), body->position()});
    return poses;
}

// Adds up how far the snapshot's bodies moved, at most kStirCap each: 0.5 and 7 give 3.5. Bodies
// destroyed since, and ones that came later, add nothing.
float LevelRun::Stirred(const Poses& before) const {
    float sum = 0;
    for (const auto& [body, at] : before.bodies) {
        if (!body) continue;
        sum += std::min((body->position() - at).magnitude(), kStirCap);
    }
    return sum;
}

// Fingerprint for comparing two runs. It takes names, exact float bits and the outcome's counters,
// frame count included, in the engine's object order, so even a tiny drift in one position almost
// surely gives another digest.
std::string LevelRun::StateDigest() const {
    uint64_t hash = 1469598103934665603ull;
    for (GameObject* go : session_->engine().objects()) {
        if (!go || go->IsDestroyed()) continue;
        auto* body = go->GetComponent<Rigidbody2D>();
        if (!body) continue;
        Mix(hash, go->name().data(), go->name().size());
        const Vector2 at = body->position();
        const float pose[3] = {at.x, at.y, body->rotation()};
        Mix(hash, pose, sizeof pose);
    }
    const int64_t counters[] = {outcome_.won,   outcome_.lost,     outcome_.stars,
                                outcome_.kills, outcome_.gestures, outcome_.frames};
    Mix(hash, counters, sizeof counters);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
