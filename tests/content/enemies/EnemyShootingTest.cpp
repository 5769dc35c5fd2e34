// The enemy shooters' scheduler on the fake clock, their aim, and the two shooters on their real
// templates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/enemies/EnemyCurveShootingBehavior.h"
#include "content/enemies/EnemyLinearShootingBehavior.h"
#include "content/enemies/EnemyShootsManager.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/projectiles/SpearBehaviour.h"
#include "tests/content/enemies/EnemiesTestWorld.h"

namespace {

// A shooter that writes down when it was asked to prepare and to fire, and how.
class RecordingShooter : public EnemyBaseShootingBehavior {
public:
    // One request as it reached a shooter. The letter in what is the shooter's own, capital for a
    // shot and lower case for a preparation, so shooter A leaves an a and then an A.
    struct Call {
        char what;  // 'P' prepare, 'S' shoot
        float at;
        bool miss;
    };
    // Makes both methods return false without writing anything, which is how a shooter tells the
    // scheduler to drop it.
    bool dead = false;
    // Points at the fixture's list, shared by the shooters so that their calls appear in one
    // common order. It must be set before the first request, since a living shooter uses it
    // unchecked.
    std::vector<Call>* calls = nullptr;
    char name = '?';

    bool Shoot() override {
        if (dead) return false;
        calls->push_back({static_cast<char>(name), Time::time(), false});
        return true;
    }
    bool PrepareToShoot(Transform*, Collider2D*, bool isMiss, float) override {
        if (dead) return false;
        // Adding 32 turns an ASCII capital into its lower case, 65 to 97 for A, so the names given
        // to Recording must be capital letters.
        calls->push_back({static_cast<char>(name + 32), Time::time(), isMiss});  // lower case
        return true;
    }
};

class EnemyShootingTest : public EnemiesTestWorld {
protected:
    EnemyShootingTest() {
        // The scheduler is created before the shooters, which register with it at their first
        // frame.
        scheduler = GameObject::Create("EnemyShootsManager")->AddComponent<EnemyShootsManager>();
        target = GameObject::Create("Hero");
        target->transform()->SetPosition({0, 1});
    }

    // Fills in the list and the letter right after creation, before the frame in which the shooter
    // registers and can be asked for something.
    RecordingShooter* Recording(char name) {
        auto* s = GameObject::Create(std::string(1, name))->AddComponent<RecordingShooter>();
        s->calls = &calls;
        s->name = name;
        return s;
    }
    // Calls written as "a@1.80" and so on, from when the target was set.
    std::vector<std::string> Written(float from) const {
        std::vector<std::string> out;
        char buffer[32];
        for (const auto& c : calls) {
            std::snprintf(buffer, sizeof buffer, "%c@%.2f", c.what, c.at - from);
            out.emplace_back(buffer);
        }
        return out;
    }

    EnemyShootsManager* scheduler = nullptr;
    GameObject* target = nullptr;
    std::vector<RecordingShooter::Call> calls;
};

TEST_F(EnemyShootingTest, TwoShootersTakeTurnsEveryThreeSeconds) {
    Recording('A');
    Recording('B');
    Steps(1);  // both register at their first frame
    ASSERT_EQ(scheduler->enemys.size(), 2u);
    t.StepSeconds(2);
    EXPECT_TRUE(calls.empty()) << "nothing before the hero makes himself the target";
    // The collider may be null here, as the recording shooters ignore what they are told to aim
    // at.
    scheduler->SetTargetForEnemys(target->transform(), nullptr);
    float from = Time::time();
    // The extra 0.05 s takes in the shot due at 9.00, while the next preparation, due at 10.80,
    // stays out. Each preparation comes 1.2 s before its shot.
    t.StepSeconds(9.05);
    EXPECT_EQ(Written(from), (std::vector<std::string>{"a@1.80", "A@3.00", "b@4.80", "B@6.00",
                                                       "a@7.80", "A@9.00"}));
}

TEST_F(EnemyShootingTest, TheFourthAndSeventhPreparationsAimAtTheHero) {
    Recording('A');
    Steps(1);
    scheduler->SetTargetForEnemys(target->transform(), nullptr);
    // Seven turns of 3 s: the last preparation falls at 18 + 1.8 = 19.8 s, inside the 21.
    t.StepSeconds(7 * 3);
    std::vector<bool> misses;
    for (const auto& c : calls)
        if (c.what == 'a') misses.push_back(c.miss);
    EXPECT_EQ(misses, (std::vector<bool>{true, true, true, false, true, true, false}));
}

// Each case kills one of three shooters before its preparation; the others go on in turn.
struct DropCase {
    const char* name;
    int dies;          // index
    bool destroyed;    // its object is gone rather than its body dead
    const char* seen;  // the order of the first preparations after
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class ShooterDropTest : public EnemyShootingTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ShooterDropTest, DeadShootersAreDroppedAtTheirTurn) {
    const DropCase& c = GetParam();
    RecordingShooter* shooters[] = {Recording('A'), Recording('B'), Recording('C')};
    // The three must register before one is lost; otherwise the scheduler would never have held
    // the dead one.
    Steps(1);
    if (c.destroyed)
        Object::Destroy(shooters[c.dies]->gameObject());
    else
        shooters[c.dies]->dead = true;
    scheduler->SetTargetForEnemys(target->transform(), nullptr);
    // Five turns of 3 s, one of which is used up on finding the lost shooter, leave the four
    // preparations in seen.
    t.StepSeconds(3 * 5);
    std::string seen;
    for (const auto& c2 : calls)
        if (c2.what >= 'a') seen += c2.what;
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(scheduler->enemys.size(), 2u);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

// When A is lost its turn passes without a call and C comes next, not B. When C is lost, A and B
// go first and its empty turn falls between the two rounds.
INSTANTIATE_TEST_SUITE_P(Shooters, ShooterDropTest,
                         ::testing::Values(DropCase{"TheFirstDies", 0, false, "cbcb"},
                                           DropCase{"TheLastDies", 2, false, "abab"},
                                           DropCase{"TheLastIsDestroyed", 2, true, "abab"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Aim.

class LinearAimTest : public EnemyShootingTest {
protected:
    // The hero's box spans x -0.5 to 0.5 and y 4 to 6, with the shooter to its right at the same
    // height. The mask holds Default alone, so the hero on Player never blocks the line to his own
    // miss points.
    LinearAimTest() {
        hero = Box("Hero", "Player", {0, 5}, {1, 2}, RigidbodyType2D::Static);
        GameObject* go = GameObject::Create("Shooter");
        go->transform()->SetPosition({5, 5});
        shooter = go->AddComponent<EnemyLinearShootingBehavior>();
        shooter->shootPivot = go->transform();
        shooter->hitLayerMask = LayerMask::GetMask({"Default"});
    }
    Collider2D* Collider() const { return hero->GetComponent<Collider2D>(); }

    Rigidbody2D* hero = nullptr;
    EnemyLinearShootingBehavior* shooter = nullptr;
};

TEST_F(LinearAimTest, MissPointsLie0Point4BeyondEachCornerAlongTheDiagonals) {
    shooter->ComputeSpreadPoints(Collider());
    // The order matters, since the points are compared by index: top right, top left, bottom
    // right, bottom left.
    const Vector3 corners[] = {{0.5f, 6}, {-0.5f, 6}, {0.5f, 4}, {-0.5f, 4}};
    const Vector3 middle{0, 5, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(shooter->targetColliderPoints[i].x, corners[i].x, 1e-4f) << i;
        EXPECT_NEAR(shooter->targetColliderPoints[i].y, corners[i].y, 1e-4f) << i;
        Vector3 out = shooter->missSpreadPoints[i] - corners[i];
        EXPECT_NEAR(out.magnitude(), 0.4f, 1e-4f) << i;
        // For the corner (0.5, 6) the diagonal is (0.5, 1), or (0.447, 0.894) at length 1, which
        // puts the miss point at about (0.68, 6.36).
        Vector3 diagonal = EnemyBaseShootingBehavior::Unit(corners[i] - middle);
        EXPECT_NEAR(out.x / 0.4f, diagonal.x, 1e-4f) << i;
        EXPECT_NEAR(out.y / 0.4f, diagonal.y, 1e-4f) << i;
    }
}

TEST_F(LinearAimTest, ABlockedMissPointIsPassedOverForTheNextInTurn) {
    Box("Roof", "Default", {0, 7}, {4, 1.4f}, RigidbodyType2D::Static);  // covers both top points
    // The top miss points come out at y 6.36, inside the roof, which starts at 7 - 0.7 = 6.3. The
    // bottom ones at 3.64 stay free.
    shooter->ComputeSpreadPoints(Collider());
    struct Sides {
        bool top, bot;
    };
    // Both sides allowed, or the bottom only: a bottom point each time, whichever comes first.
    for (const Sides& c : {Sides{true, true}, Sides{false, true}}) {
        shooter->focusOnTop = c.top;
        shooter->focusOnBot = c.bot;
        // Eight seeds vary the random first choice, so that a blocked top point is likely to come
        // up first in some of them.
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Random::InitState(seed);
            Vector3 p = shooter->PickMissPoint();
            EXPECT_LT(p.y, 4) << "seed " << seed;
        }
    }
    shooter->focusOnTop = true;
    shooter->focusOnBot = false;
    // The zero vector stands for no point found, so a caller has to tell it from a real target.
    EXPECT_EQ(shooter->PickMissPoint(), Vector3{}) << "only the top is allowed and it is blocked";
}

TEST_F(LinearAimTest, AShooterRightOfTheHeroMirrorsAndTurnsItsMirroredBoneBy180Less) {
    // The bone hangs below the flip point, so mirroring the parent also mirrors the direction in
    // which the gun is drawn.
    GameObject* flip = GameObject::Create("Flip", shooter->transform());
    GameObject* bone = GameObject::Create("Gun", flip->transform());
    shooter->flipPoint = flip->transform();
    shooter->rotateBone = bone->transform();
    shooter->npcEntity = nullptr;
    ASSERT_TRUE(shooter->PrepareToShoot(hero->transform(), nullptr, false, 1.2f) == false)
        << "without a body the shooter counts as dead";

    auto* entity = shooter->gameObject()->AddComponent<NPCEntity>();
    shooter->npcEntity = entity;
    ASSERT_TRUE(shooter->PrepareToShoot(hero->transform(), nullptr, false, 1.2f));
    EXPECT_LT(flip->transform()->localScale().x, 0);
    float aim = std::atan2(shooter->shootDir.y, shooter->shootDir.x) * Mathf::Rad2Deg;
    // An aim to the left lies on either side of the jump between 180 and -180, so 177 and -177
    // must both pass; hence the absolute value.
    EXPECT_NEAR(std::fabs(aim), 180, 6) << "at the hero, to the left, within the spread";
    // An aim of 176 degrees, for example, asks the bone for a rotation of -4.
    EXPECT_NEAR(shooter->targetRotation, aim - 180, 1e-3f);
    // Slightly longer than the 1.2 s given to PrepareToShoot, so the turn has ended when the bone
    // is measured.
    t.StepSeconds(1.3);
    // Drawn mirrored, the gun's own x axis points at the hero.
    Vector3 along = bone->transform()->TransformPoint({1, 0, 0}) - bone->transform()->position();
    EXPECT_NEAR(along.x, std::cos(aim * Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(along.y, std::sin(aim * Mathf::Deg2Rad), 1e-3f);
}

TEST_F(EnemyShootingTest, AFortyFiveDegreeLobFourAwayEndsSixAwayAlongTheSameArc) {
    GameObject* go = GameObject::Create("Thrower");
    go->transform()->SetPosition({-2, 0});
    auto* lobber = go->AddComponent<EnemyCurveShootingBehavior>();
    GameObject* point = GameObject::Create("Point", go->transform());
    point->transform()->SetLocalPosition({0, 1});
    lobber->shootPoint = point->transform();
    std::vector<Vector3> path = lobber->SetShootOnPath({2, 1, 0}, 45);
    // 21 points make 20 equal parts, so index 10 is the middle of the path.
    ASSERT_EQ(path.size(), 21u);
    float g = 9.81f;
    // At 45 degrees and equal height the range is v² / g. A range of 4 therefore needs v² = 4g,
    // about 6.26 units a second.
    EXPECT_NEAR(lobber->currentSpeed, std::sqrt(4 * g), 1e-3f);
    EXPECT_NEAR(path.front().x, -2, 1e-4f);
    EXPECT_NEAR(path.back().x, 4, 1e-3f) << "1.5 times the distance";
    // At 6 out the height is 6 - g × 36 / (2 × 4g × 0.5) = 6 - 9 = -3 against the start at y 1.
    EXPECT_NEAR(path.back().y, 1 - 3, 1e-3f) << "on the same parabola, 3 below the start";
    // Half-way along the path, 3 out: 3 - g × 9 / (2 × 4g × 0.5) = 0.75 above the start.
    EXPECT_NEAR(path[10].x, 1, 1e-3f);
    EXPECT_NEAR(path[10].y, 1.75f, 1e-3f);

    lobber->Tilt();
    EXPECT_NEAR(lobber->shootDir.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(lobber->shootDir.y, std::sqrt(0.5f), 1e-4f);
    // The same 4 units to the left of the start at x -2, so the path ends 6 out, at -8. Tilt has
    // to follow this newer path.
    std::vector<Vector3> left = lobber->SetShootOnPath({-6, 1, 0}, 45);
    EXPECT_NEAR(left.back().x, -8, 1e-3f);
    lobber->Tilt();
    EXPECT_NEAR(lobber->shootDir.x, -std::sqrt(0.5f), 1e-4f) << "tilts upward on the left too";
    EXPECT_NEAR(lobber->shootDir.y, std::sqrt(0.5f), 1e-4f);
}

TEST_F(EnemyShootingTest, ALobWithNoRealSpeedIsLoggedAndNotThrown) {
    GameObject* go = GameObject::Create("Thrower");
    auto* lobber = go->AddComponent<EnemyCurveShootingBehavior>();
    lobber->shootPoint = go->transform();
    // The spear template is set so that a missing spear can only come from the refused lob, not
    // from having nothing to throw.
    lobber->bulletPrefab = Prefab::LoadTemplate("Prefabs/Projectiles/EnemySpear");
    struct Case {
        const char* what;
        Vector3 target;
        float angle;
    };
    // The squared speed is g x² / (2 cos² a (x tan a - y)). For the target (1, 2) at 45 degrees
    // the bracket is 1 - 2 = -1, so there is no real root; the others have no distance across or a
    // cosine of zero.
    for (const Case& c :
         {Case{"above the launch line", {1, 2, 0}, 45}, Case{"straight up", {0, 3, 0}, 45},
          Case{"at the shoot point", {}, 45}, Case{"launched straight up", {3, 0, 0}, 90}}) {
        EXPECT_TRUE(lobber->SetShootOnPath(c.target, c.angle).empty()) << c.what;
        // OnShootAction takes its target and angle from these fields, so they must repeat the case
        // just tried directly.
        lobber->myTargetPosition = c.target;
        lobber->shootAngel = c.angle;
        t.logs().Clear();
        lobber->OnShootAction();
        EXPECT_TRUE(t.logs().Contains(LogLevel::Warning, "cannot lob")) << c.what;
        EXPECT_TRUE(Object::FindObjectsOfType<SpearBehaviour>().empty()) << c.what;
        // A refused lob must leave a usable number behind, as a NaN would spread into whatever is
        // computed from the speed later.
        EXPECT_FALSE(std::isnan(lobber->currentSpeed)) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------
// The two shooters on their templates, standing on the ground, with the hero to their left.

TEST_F(EnemyShootingTest, TheGunEnemyFiresAnEnemyBulletAtTheFiringFrame) {
    GameObject* hero =
        Box("Hero", "Player", {-3, 1}, {1, 2}, RigidbodyType2D::Static)->gameObject();
    Character("Enemies/GunEnemy", "Gunner", {3, 0});
    Steps(2);
    ASSERT_EQ(scheduler->enemys.size(), 1u);
    scheduler->SetTargetForEnemys(hero->transform(), hero->GetComponent<Collider2D>());
    // The shot is ordered at 3 s, but the bullet leaves only when the animation reaches its firing
    // frame, which the next 0.2 s take in.
    t.StepSeconds(3.0);
    EXPECT_TRUE(Object::FindObjectsOfType<BulletBehaviour>().empty()) << "fired at its frame";
    t.StepSeconds(0.2);
    std::vector<BulletBehaviour*> bullets = Object::FindObjectsOfType<BulletBehaviour>();
    ASSERT_EQ(bullets.size(), 1u);
    // On this layer the bullet ignores the Enemy layer, so it does not collide with the gunner's
    // own kind.
    EXPECT_EQ(bullets[0]->gameObject()->layer(), LayerMask::NameToLayer("EnemyWeapon"));
    EXPECT_LT(bullets[0]->body->velocity().x, -20) << "towards the hero";
}

TEST_F(EnemyShootingTest, TheSpearEnemyLobsItsSpearAlongAPathAndIsDroppedOnceDead) {
    GameObject* hero =
        Box("Hero", "Player", {-3, 1}, {1, 2}, RigidbodyType2D::Static)->gameObject();
    GameObject* thrower = Character("Enemies/SpearEnemy", "Thrower", {3, 0});
    Steps(2);
    scheduler->SetTargetForEnemys(hero->transform(), hero->GetComponent<Collider2D>());
    t.StepSeconds(3.2);
    std::vector<SpearBehaviour*> spears = Object::FindObjectsOfType<SpearBehaviour>();
    ASSERT_EQ(spears.size(), 1u);
    EXPECT_TRUE(spears[0]->isPathMove);
    // The spear follows the 21 points worked out for the lob instead of flying freely.
    EXPECT_EQ(spears[0]->movePath.size(), 21u);
    EXPECT_EQ(spears[0]->gameObject()->layer(), LayerMask::NameToLayer("EnemyWeapon"));
    EXPECT_LT(spears[0]->movePath.back().x, 3) << "thrown to the left";

    thrower->GetComponent<NPCEntity>()->OnExplosion({-500, 500});
    Steps(2);
    // A dead shooter is dropped only when its turn comes, so another full turn of 3 s has to pass
    // before the list is checked.
    t.StepSeconds(3);
    EXPECT_TRUE(scheduler->enemys.empty()) << "a standard enemy loses its body at death";
}

}  // namespace
