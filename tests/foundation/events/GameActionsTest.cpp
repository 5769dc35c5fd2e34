/*
 * Tests the game's global events: who is called, in what order, with which values, and when
 * handlers disappear. Two kinds occur, one called like a function with handlers run in the order
 * added, the other raised through Rise with handlers run in reverse. Handlers write to a shared
 * journal, so order and payload show up as plain text. The events are global and outlive a single
 * test, so the tests depend on each new engine run clearing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/npc/DeathCause.h"
#include "foundation/events/GameActions.h"
#include "foundation/globals/SinglePlayerGameData.h"
#include "tests/support/GameTestEngine.h"

namespace {

class Listener : public MonoBehaviour {
public:
    // Must be set before any event reaches this listener, as the handlers use it unchecked;
    // MakeListener does so.
    std::vector<std::string>* journal = nullptr;
    void OnPlayNext() { journal->push_back(name()); }
    void OnLostAmmo() { journal->push_back(name()); }
    void OnEnemyDeath(DeathCause cause) {
        // Writes the cause as a number, for example "A:6" for an explosion.
        journal->push_back(name() + ":" + std::to_string(static_cast<int>(cause)));
    }
};

class GameActionsTest : public ::testing::Test {
protected:
    void SetUp() override { TypeRegistry::Instance().Register<Listener>("Tests.Listener"); }

    Listener* MakeListener(const char* name) {
        auto* l = GameObject::Create(name)->AddComponent<Listener>();
        l->journal = &journal;
        return l;
    }

    GameTestEngine t;
    std::vector<std::string> journal;
};

TEST_F(GameActionsTest, RaisingWithNobodyListeningDoesNothing) {
    GameActions::OnInput();
    GameActions::OnLevelFinished(SinglePlayerGameData{}, 1, 3);
    GameActions::OnPlayerShoot.Rise(nullptr);
    GameActions::OnInputEnableChanged.Rise(true);
    GameActions::OnEnemyDeath.Rise(DeathCause::Laser);
    // An event with no handlers converts to false, which is what lets callers test it before
    // calling.
    EXPECT_FALSE(GameActions::OnInput);
    EXPECT_TRUE(t.logs().lines().empty()) << t.logs().Dump();
}

TEST_F(GameActionsTest, CallbacksRunInOrderAddedAndSubjectsInReverse) {
    Listener* a = MakeListener("A");
    Listener* b = MakeListener("B");
    GameActions::OnLostAmmo.Add(a, &Listener::OnLostAmmo);
    GameActions::OnLostAmmo.Add(b, &Listener::OnLostAmmo);
    GameActions::OnPlayNext.Register(a, &Listener::OnPlayNext);
    GameActions::OnPlayNext.Register(b, &Listener::OnPlayNext);

    // Adds "A", "B" to the journal; the Rise that follows adds "B", "A", although both events got
    // their handlers in the same order.
    if (GameActions::OnLostAmmo) GameActions::OnLostAmmo();
    GameActions::OnPlayNext.Rise();
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "B", "A"}));
}

TEST_F(GameActionsTest, PayloadsReachTheHandlers) {
    Listener* a = MakeListener("A");
    GameActions::OnEnemyDeath.Register(a, &Listener::OnEnemyDeath);
    GameActions::OnEnemyDeath.Rise(DeathCause::Explosion);

    SinglePlayerGameData finished{GameMode::MiddleAge, LevelData{2, 3, 12, 1}};
    std::string seen;
    GameActions::OnLevelFinished.Add(a, [&](SinglePlayerGameData data, int bulletsLeft, int stars) {
        // Joins mode, level id, bullets and stars. Mode 2, id 12 from the level's third field, 2
        // bullets and 3 stars give "2/12/2/3", so swapped arguments would show.
        seen = std::to_string(static_cast<int>(data.mode)) + "/" +
               std::to_string(data.levelData->absoluteLevelId) + "/" + std::to_string(bulletsLeft) +
               "/" + std::to_string(stars);
    });
    GameActions::OnLevelFinished(finished, 2, 3);

    EXPECT_EQ(journal, (std::vector<std::string>{"A:6"}));
    EXPECT_EQ(seen, "2/12/2/3");
}

TEST_F(GameActionsTest, ListenersThatWereDestroyedWithoutUnsubscribingAreNotCalled) {
    Listener* gone = MakeListener("Gone");
    Listener* kept = MakeListener("Kept");
    GameActions::OnLostAmmo.Add(gone, &Listener::OnLostAmmo);
    GameActions::OnLostAmmo.Add(kept, &Listener::OnLostAmmo);
    GameActions::OnPlayNext.Register(gone, &Listener::OnPlayNext);
    GameActions::OnPlayNext.Register(kept, &Listener::OnPlayNext);
    Object::Destroy(gone->gameObject());
    // The step lets the destruction finish, so the events are raised with a handler whose object
    // is gone.
    t.Step();

    GameActions::OnLostAmmo();
    GameActions::OnPlayNext.Rise();
    // One entry from each event. The dead handler was added first, so it comes before the live one
    // in the first event and after it in the second, and it must stop neither.
    EXPECT_EQ(journal, (std::vector<std::string>{"Kept", "Kept"}));
    // Read after the raise, when the dead handler is no longer counted.
    EXPECT_EQ(GameActions::OnLostAmmo.Count(), 1);
    EXPECT_EQ(GameActions::OnPlayNext.Count(), 1);
}

// Handlers with no object behind them are never dropped as dead; only the new run clears them.
TEST(GameActionsRuns, EveryEventStartsEmptyWithANewEngineRun) {
    // Declared outside both engine runs because the handlers hold a reference to it.
    int calls = 0;
    {
        // Lives in its own block so that this run has ended before the second begins. A fixture
        // would keep one engine for the whole test.
        GameTestEngine first;
        GameActions::OnLostAmmo.Add(Delegate<>([&] { ++calls; }));
        GameActions::OnPlayNext.Register(Delegate<>([&] { ++calls; }));
        GameActions::OnEnemyDeath.Register(Delegate<DeathCause>([&](DeathCause) { ++calls; }));
        GameActions::OnLostAmmo();
        // Shows that the handler worked in the first run, so a count that stays at 1 later means
        // it was removed.
        ASSERT_EQ(calls, 1);
    }
    GameTestEngine second;
    EXPECT_FALSE(GameActions::OnLostAmmo);
    EXPECT_EQ(GameActions::OnPlayNext.Count(), 0);
    GameActions::OnLostAmmo();
    GameActions::OnPlayNext.Rise();
    GameActions::OnEnemyDeath.Rise(DeathCause::Laser);
    EXPECT_EQ(calls, 1);
}

}  // namespace
