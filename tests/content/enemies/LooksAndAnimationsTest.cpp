// The enemies' looks per world and their run-long cache, cowering under the hero's aim, the
// lose cheer, the shoot animation's callbacks and the kill texts.
#include <gtest/gtest.h>

#include <set>

#include "content/enemies/AnimationKillText.h"
#include "content/enemies/ArmoredEnemy.h"
#include "content/enemies/EnemiesSkinsSetter.h"
#include "content/enemies/EnemyAnimation.h"
#include "content/enemies/EnemyAnimationsController.h"
#include "content/enemies/EnemyAtlasesList.h"
#include "content/enemies/EnemyKillTextManager.h"
#include "content/enemies/EnemySkin.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/controller/GameController.h"
#include "level/data/WorldsVisuals.h"
#include "level/hero/Luchador.h"
#include "level/input/DirectionInput.h"
#include "tests/content/enemies/EnemiesTestWorld.h"

namespace {

// The level's world, as the level controller gives it.
class WorldController : public GameController {
public:
    // Goes into CurrentWorldId as it stands at the call, so a test sets it straight after
    // AddComponent, before it makes a character that will look the controller up.
    int world = 1;
    int CurrentWorldId() const override { return world; }
};

class LooksTest : public EnemiesTestWorld {
protected:
    // The type registry outlives the fixture, which is built anew for every test, so the Find
    // check keeps the controller from being registered a second time.
    LooksTest() {
        if (!TypeRegistry::Instance().Find(typeid(WorldController)))
            TypeRegistry::Instance().Register<WorldController>("Tests.WorldController");
    }

    // The age picks the asset, so "Prehistory" loads "Visuals/PrehistoryWorldsVisuals", and the
    // world number then picks the looks within it. Call it before the first frame of the enemy
    // that is to be dressed, because that is when the enemy announces itself.
    Skins::EnemiesSkinsSetter* Setter(const std::string& age, int world) {
        auto* setter = GameObject::Create("Skins")->AddComponent<Skins::EnemiesSkinsSetter>();
        setter->worldsVisuals = Resources::Load<WorldsVisuals>("Visuals/" + age + "WorldsVisuals");
        setter->currentWorldId = world;
        return setter;
    }
    // One stage: a setter for the world and a standard enemy, announced at its first frame.
    GameObject* Stage(const std::string& age, int world) {
        // The same scene again, as every stage loads the level scene anew.
        SceneManager::LoadScene("Sample");
        // These frames let the scene change take effect, so that the ground, setter and enemy made
        // below belong to the new scene and not to the one being left.
        t.Step(2);
        Ground(0);
        Setter(age, world);
        GameObject* enemy = Character("Enemies/StandardEnemy", "Enemy", {0, 0});
        Steps(1);
        return enemy;
    }
    static SpriteRenderer* Renderer(GameObject* character, const std::string& path) {
        Transform* part = character->transform()->Find(path);
        return part ? part->GetComponent<SpriteRenderer>() : nullptr;
    }
    // A missing part, renderer or sprite gives an empty string, so a wrong path shows up as a
    // failed comparison and not as a crash.
    static std::string SpriteOf(GameObject* character, const std::string& path) {
        SpriteRenderer* r = Renderer(character, path);
        return r && r->sprite() ? Resources::PathOf(r->sprite()) : std::string();
    }
    // The count runs over the whole test and is not reset by Stage, so a stage served from the
    // cache leaves it as it was.
    int Reloads() { return t.logs().Count("Reloading Enemies Skins Atlas!"); }
};

TEST_F(LooksTest, AWorldsLooksLoadOnceForItsStagesAndAgainInTheNextWorld) {
    GameObject* enemy = Stage("Prehistory", 3);
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(SpriteOf(enemy, "Torso"), "Sprites/Enemies/torso_pelt");
    EXPECT_EQ(SpriteOf(enemy, "Torso/Head/Hair"), "Sprites/Enemies/hair_mohawk");
    EXPECT_EQ(Skins::EnemiesSkinsSetter::loadedAtlasWorldId, 3);
    // Holding the list here keeps it alive after the setter drops it. Otherwise the next list
    // could land at the same address and the later pointer comparison would prove nothing.
    std::shared_ptr<EnemyAtlasesList> third = Skins::EnemiesSkinsSetter::loadedSkinAtlas;

    enemy = Stage("Prehistory", 3);
    EXPECT_EQ(Reloads(), 1) << "the next stage of the world uses the cached looks";
    EXPECT_EQ(SpriteOf(enemy, "Torso/Head/Hair"), "Sprites/Enemies/hair_mohawk");
    EXPECT_EQ(Skins::EnemiesSkinsSetter::loadedSkinAtlas.get(), third);

    enemy = Stage("Prehistory", 1);
    EXPECT_EQ(Reloads(), 2);
    EXPECT_EQ(Skins::EnemiesSkinsSetter::loadedAtlasWorldId, 1);
    EXPECT_EQ(SpriteOf(enemy, "Torso/Head/Hair"), "Sprites/Enemies/hair_messy");
    EXPECT_NE(Skins::EnemiesSkinsSetter::loadedSkinAtlas.get(), third);

    // World 1 of another age is another look set, though its id is the same.
    enemy = Stage("MiddleAge", 1);
    // The loaded id is already 1 from the stage before, so a cache that compared ids alone would
    // stay at 2 reloads and keep the Prehistory torso.
    EXPECT_EQ(Reloads(), 3);
    EXPECT_EQ(SpriteOf(enemy, "Torso"), "Sprites/Enemies/torso_tabard");
    EXPECT_EQ(SpriteOf(enemy, "Torso/Head/Hat"), "Sprites/Enemies/helmet_kettle");
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

TEST_F(LooksTest, AKilledEnemyTakesTheKilledLookOfTheLevelsWorldOrOfWorldOneWithoutALevel) {
    struct Case {
        int controllerWorld;  // 0: no level controller
        // Hair tells the worlds apart: messy is world 1's, topknot world 2's and mohawk world 3's.
        const char* hair;
    };
    for (Case c :
         {Case{0, "Sprites/Enemies/hair_messy"}, Case{2, "Sprites/Enemies/hair_topknot"}}) {
        SCOPED_TRACE(c.controllerWorld);
        // The setter is given world 3, which neither case expects. If the killed look followed the
        // setter, the hair would be the mohawk in both cases.
        GameObject* enemy = Stage("Prehistory", 3);
        if (c.controllerWorld)
            GameObject::Create("Level")->AddComponent<WorldController>()->world = c.controllerWorld;
        // The body found the level controller at its creation: give it one made before.
        if (c.controllerWorld) enemy = Character("Enemies/StandardEnemy", "Late", {2, 0});
        Steps(1);
        // No frame is stepped between the kill and the checks, so the look has to change within
        // the Kill call itself.
        enemy->GetComponent<NPCEntity>()->Kill({0, 1}, {});
        EXPECT_EQ(SpriteOf(enemy, "Torso/Head/LeftEye"), "Sprites/Enemies/eye_x");
        EXPECT_EQ(SpriteOf(enemy, "Torso/Head/Hair"), c.hair);
        EXPECT_FALSE(enemy->GetComponent<Skins::EnemySkin>()->Alive());
    }
}

TEST_F(LooksTest, TheArmouredEnemyDressesEveryLookItCarriesHiddenOnesIncluded) {
    // The level says world 2 and the setter below says world 1. The topknot and the grey pelt
    // expected further down are world 2's, so the level's number wins when both are there. The
    // controller comes before the enemy because a body looks for it at its creation.
    GameObject::Create("Level")->AddComponent<WorldController>()->world = 2;
    Setter("Prehistory", 1);
    GameObject* armored = Character("Enemies/ArmoredEnemy", "Armored", {0, 0});
    Steps(1);
    Color pelt2 = Renderer(armored, "SuitLook/Suit")->color();
    EXPECT_EQ(Color32::From(pelt2), (Color32{0xAE, 0xBB, 0xC4, 0xFF})) << "world 2's grey pelt";
    auto* kind = armored->GetComponent<ArmoredEnemy>();
    // The armour is switched off at this point, yet its plate must already have the suit's colour.
    // A search that passed over inactive children would leave it undyed.
    EXPECT_FALSE(kind->armorParts->activeSelf());
    EXPECT_EQ(Color32::From(Renderer(armored, "ArmorParts/PlatePiece")->color()),
              Color32::From(pelt2));
    EXPECT_EQ(SpriteOf(armored, "Torso/Head/Hair"), "Sprites/Enemies/hair_topknot");
}

TEST_F(LooksTest, AMissingLookOrALookSetThatDoesNotLoadIsReportedAndChangesNothing) {
    Skins::EnemiesSkinsSetter* setter = Setter("Prehistory", 1);
    GameObject* enemy = Character("Enemies/StandardEnemy", "Enemy", {0, 0});
    Steps(1);
    auto* skin = enemy->GetComponent<Skins::EnemySkin>();
    // Kept for the last check: after all the failing calls below, the enemy must still wear what
    // it got at its first frame.
    std::string torso = SpriteOf(enemy, "Torso");

    // 42 matches no entry of the look set, so the lookup itself fails although the set for world 1
    // is loaded.
    skin->aliveAtlasType = static_cast<EnemySkinType>(42);
    setter->SetEnemySkin(skin, 1);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "have no look 42 for 'Enemy'"));

    auto visuals = ScriptableObject::CreateInstance<WorldsVisuals>();
    // The list has a single entry while world 5 is asked for, and the expected errors name this
    // entry's address. A world number beyond the list therefore still resolves to an entry.
    visuals->worldVisuals.push_back({"", "", "NoSuchLooks"});
    setter->worldsVisuals = visuals;
    setter->SetEnemySkin(skin, 5);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "No asset has the address \"NoSuchLooks\""));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "\"NoSuchLooks\" of world 5 did not load"));
    // The same world again: the failed load has to be remembered, or every enemy of the stage
    // would log it once more.
    setter->SetEnemySkin(skin, 5);
    EXPECT_EQ(t.logs().Count("did not load"), 1) << "one report per world";

    // An empty list, no list and no skin are tried in turn. World 6 is used because the failure of
    // world 5 has been reported already and a repeat would stay silent.
    visuals->worldVisuals.clear();
    setter->SetEnemySkin(skin, 6);
    setter->worldsVisuals = nullptr;
    setter->SetEnemySkin(skin, 6);
    setter->SetEnemySkin(nullptr, 6);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "has no worlds visuals"));
    EXPECT_EQ(SpriteOf(enemy, "Torso"), torso);
}

// ---------------------------------------------------------------------------------------------
// Cowering and cheering.

class CoweringTest : public LooksTest {
protected:
    // The hero is built under an inactive holder so that nothing on it wakes before Luchador is
    // added; switching the holder on then starts everything together. The enemy follows, since it
    // registers with the aim of a hero that must exist by then.
    CoweringTest() {
        GameObject* holder = GameObject::Create("HeroHolder");
        holder->SetActive(false);
        GameObject* hero = Instantiate(Resources::Load<Prefab>("Prefabs/Heroes/GunHero"),
                                       Vector3{-3, 0}, 0, holder->transform());
        luchador = hero->AddComponent<Luchador>();
        holder->SetActive(true);
        enemy = Character("Enemies/StandardEnemy", "Enemy", {2, 0});
        Steps(1);
        animator = enemy->GetComponent<Animator>();
    }
    // The aim from the hero's aim origin at the enemy's head point, turned by degrees.
    Vector3 AimAtHead(float degrees) const {
        Vector3 from = luchador->Input()->AimPosition();
        Vector3 head = enemy->transform()->position() + Vector3{0, 1, 0};
        // Positive degrees turn the aim counter-clockwise. The result has length 1, so it carries
        // direction only, and 0 degrees points exactly at a spot one unit above the enemy's
        // origin.
        float a = std::atan2(head.y - from.y, head.x - from.x) + degrees * Mathf::Deg2Rad;
        return {std::cos(a), std::sin(a), 0};
    }

    Luchador* luchador = nullptr;
    GameObject* enemy = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CoweringTest, AnAimThroughTheHeadMakesTheEnemyCowerAndThirtyDegreesOffDoesNot) {
    auto* input = dynamic_cast<DirectionInput*>(luchador->Input());
    ASSERT_NE(input, nullptr);
    auto* cowering = enemy->GetComponent<EnemyAnimation>();
    EXPECT_TRUE(input->aimListener.Contains(cowering)) << "registered with the hero's aim";

    // The set must end up as exactly 0 and 1, which also rules out any other index. With even
    // draws, 40 updates would miss one of the two about once in 2^39 runs.
    std::set<int> indexes;
    for (int i = 0; i < 40; ++i) {
        input->aimListener.OnAimUpdate(AimAtHead(0));
        EXPECT_TRUE(animator->GetBool("Aiming"));
        indexes.insert(animator->GetInteger("AnimationIndex"));
    }
    EXPECT_EQ(indexes, (std::set<int>{0, 1})) << "drawn anew at every update";
    // The animator needs some frames to move into the state. Either one is accepted, because the
    // last index drawn is random.
    Steps(10);
    EXPECT_TRUE(StateOf(enemy) == "Cower0" || StateOf(enemy) == "Cower1") << StateOf(enemy);

    // The wide aim comes first and clears the flag, so the true at 15 degrees is a new decision
    // and not left over from the loop.
    input->aimListener.OnAimUpdate(AimAtHead(30));
    EXPECT_FALSE(animator->GetBool("Aiming"));
    input->aimListener.OnAimUpdate(AimAtHead(15));
    EXPECT_TRUE(animator->GetBool("Aiming")) << "within about 18 degrees";
    // The direction still passes through the head, yet the flag must drop: the end of an aim stops
    // the cowering wherever it pointed.
    cowering->OnAimEnd(AimAtHead(0));  // the hero's own listeners would fire
    EXPECT_FALSE(animator->GetBool("Aiming"));
    Steps(15);
    EXPECT_EQ(StateOf(enemy), "Idle");
}

TEST_F(CoweringTest, TheRealPointerAimsAtTheHeadAndALostStageMakesEnemiesCheer) {
    auto* input = dynamic_cast<DirectionInput*>(luchador->Input());
    // A listener that has been destroyed may leave its slot behind with a null pointer, so the
    // live ones are counted and the list's size is not used.
    auto listening = [&] {
        int alive = 0;
        for (const TrackedPtr<IAimListener>& l : input->aimListener.listeners)
            alive += l.get() != nullptr;
        return alive;
    };
    Vector3 from = input->AimPosition();
    Vector3 head = enemy->transform()->position() + Vector3{0, 1, 0};
    // The press lies a tenth of the distance beyond the head, on the line from the aim origin
    // through it. The direction is thus the same as to the head: from (0, 0) with the head at (5,
    // 0) it would be (5.5, 0).
    pointer.Press(Vector2(head) + (Vector2(head) - Vector2(from)) * 0.1f);
    Steps(1);  // held: the aim's first update
    EXPECT_TRUE(animator->GetBool("Aiming"));
    pointer.Release(Vector2(from) + Vector2{0, 3});  // let go aiming up, over everyone
    EXPECT_FALSE(animator->GetBool("Aiming"));

    GameActions::OnLevelUnfinished();
    Steps(10);
    EXPECT_EQ(StateOf(enemy), "Lose");

    // A dead enemy hears the aim no more.
    int before = listening();
    // Compared with the count taken just before, because others may be listening to the same aim.
    // The enemy's own entry must be the one that goes.
    enemy->GetComponent<NPCEntity>()->Kill({2, 1}, {});
    Steps(1);
    EXPECT_EQ(listening(), before - 1);
}

TEST_F(LooksTest, TheShootAnimationCallsTheLastCallbacksItWasGiven) {
    GameObject* enemy = Character("Enemies/StandardEnemy", "Shooter", {0, 0});
    Steps(1);
    auto* animations = enemy->GetComponent<EnemyAnimationsController>();
    std::string calls;
    animations->PlayPrepareToShootAnim();
    // Small letters mark the first pair of callbacks and capitals the second. "AE" therefore says
    // that the second call replaced both, that the second argument fires before the first, and
    // that each fires once.
    animations->PlayShootAnim(Delegate<>([&] { calls += "e"; }), Delegate<>([&] { calls += "a"; }));
    animations->PlayShootAnim(Delegate<>([&] { calls += "E"; }), Delegate<>([&] { calls += "A"; }));
    t.StepSeconds(0.7);
    EXPECT_EQ(calls, "AE");
    EXPECT_EQ(StateOf(enemy), "Idle");
}

// ---------------------------------------------------------------------------------------------
// Kill texts.

TEST_F(LooksTest, KillTextsCycleThroughTheirVariantsAcrossStagesAndALaterManagerGoes) {
    // Adds one entry per visible text, not per popup, so a single popup showing two texts at once
    // would give a size of 2 and fail.
    auto shown = [] {
        std::vector<int> variants;
        for (AnimationKillText* popup : Object::FindObjectsOfType<AnimationKillText>()) {
            for (int i = 0; i < popup->GetTextsCount(); ++i)
                if (popup->texts[i]->activeSelf()) variants.push_back(i);
        }
        return variants;
    };
    GameObject* first = Spawn("Prefabs/Effects/EnemyKillTextManager");
    ASSERT_EQ(EnemyKillTextManager::instance(), first->GetComponent<EnemyKillTextManager>());
    std::vector<int> variants;
    for (int kill = 0; kill < 3; ++kill) {
        EnemyKillTextManager::instance()->DisplayText({static_cast<float>(kill), 0, 0});
        std::vector<int> now = shown();
        ASSERT_EQ(now.size(), 1u);
        variants.push_back(now[0]);
        // Without this wait the previous popup would still be found and the next count would be 2.
        t.StepSeconds(1);  // the popup goes when its animation ends
        EXPECT_TRUE(shown().empty());
    }

    // The next stage's controller makes another manager: it goes, the first keeps counting.
    ASSERT_TRUE(LoadScene("Sample"));
    // A Ref turns false once its object is destroyed, which makes it possible to ask about the
    // second manager after it has gone.
    Ref<GameObject> second(Spawn("Prefabs/Effects/EnemyKillTextManager"));
    Steps(1);
    EXPECT_FALSE(second);
    ASSERT_NE(EnemyKillTextManager::instance(), nullptr);
    EnemyKillTextManager::instance()->DisplayText({1.5f, 0, 0});
    variants.push_back(shown().at(0));
    // There are three variants, so the fourth text wraps round to 0.
    EXPECT_EQ(variants, (std::vector<int>{0, 1, 2, 0}));
    Steps(5);  // its animation plays where it was put, above the enemy
    Vector3 at = Object::FindObjectOfType<AnimationKillText>()->transform()->position();
    EXPECT_NEAR(at.x, 1.5f, 1e-4f);
    // The text was asked for at height 0 and stands 2.9 above it, with x unchanged. Reading it
    // after some frames shows that the animation does not pull the popup back to the origin.
    EXPECT_NEAR(at.y, 2.9f, 1e-4f);
}

TEST_F(LooksTest, AnOutOfRangeVariantShowsTheFirst) {
    auto* popup = Spawn("Prefabs/Effects/KillText")->GetComponent<AnimationKillText>();
    ASSERT_EQ(popup->GetTextsCount(), 3);
    // The valid 2 stands between the bad indexes, so 7 has to switch back from another text and
    // cannot pass merely because the first was still on.
    for (auto [asked, shown] :
         {std::pair{-1, 0}, std::pair{3, 0}, std::pair{2, 2}, std::pair{7, 0}}) {
        EXPECT_EQ(popup->DisplayText(asked), shown) << asked;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->texts[i]->activeSelf(), i == shown);
    }
    popup->CloseAll();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(popup->texts[i]->activeSelf());
}

}  // namespace
