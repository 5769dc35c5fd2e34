/*
 * Checks the player's coins and gems and the separate coin store kept per game mode.
 * PlayerCurrency has no balance of its own: it works on the record inside the UserPreferences
 * singleton, then notifies its own subjects and, for coins, the GameActions hub. A listener writes
 * down each call with the balance it could read at that moment, so one list shows both the order
 * of the calls and that the record had already changed. The amounts start from a new record, 100
 * coins and 30 gems.
 */
#include "foundation/save/PlayerCurrency.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/save/MoneyStorage.h"
#include "tests/foundation/save/SaveTestSupport.h"

namespace {
// Records what each listener saw, in the order they were called.
struct WalletListener {
    std::vector<std::string> seen;

    void OnMoneyValueChanged() {
        seen.push_back("coins " + std::to_string(PlayerCurrency::Money()));
    }
    void OnGemsValueChanged() { seen.push_back("gems " + std::to_string(PlayerCurrency::Gems())); }
    void OnMoneyEarned(int value) {
        seen.push_back("earned " + std::to_string(value) + " of " +
                       std::to_string(PlayerCurrency::Money()));
    }
    void OnMoneySpent(int value) {
        seen.push_back("spent " + std::to_string(value) + " of " +
                       std::to_string(PlayerCurrency::Money()));
    }
};

class WalletTest : public SaveTest {
protected:
    // The base constructor has already reset the singletons, so Started() loads a new record here,
    // with the listeners in place before the first change.
    WalletTest() {
        PlayerCurrency::OnMoneyValueChanged.Register(&listener,
                                                     &WalletListener::OnMoneyValueChanged);
        PlayerCurrency::OnGemsValueChanged.Register(&listener, &WalletListener::OnGemsValueChanged);
        GameActions::OnMoneyEarned.Add(&listener, &WalletListener::OnMoneyEarned);
        GameActions::OnMoneySpent.Add(&listener, &WalletListener::OnMoneySpent);
        Started();
    }
    ~WalletTest() override {
        // The two subjects are static and outlast the test, so a listener left in them would
        // dangle. The GameActions hooks need no removal because the hub goes with the engine.
        PlayerCurrency::OnMoneyValueChanged.Unregister(&listener,
                                                       &WalletListener::OnMoneyValueChanged);
        PlayerCurrency::OnGemsValueChanged.Unregister(&listener,
                                                      &WalletListener::OnGemsValueChanged);
    }

    PlayerData& Record() { return UserPreferences::instance()->playerData; }

    WalletListener listener;
};
}  // namespace

TEST_F(WalletTest, ChangesTheRecordThenRaisesTheSubjectThenTheHubEvent) {
    // 100 + 50 = 150, and spending exactly 150 is allowed and leaves 0. Adding 0 changes nothing
    // but still raises both events.
    PlayerCurrency::AddMoney(50);
    EXPECT_EQ(Record().money, 150);
    EXPECT_TRUE(PlayerCurrency::ConsumeMoney(150));
    PlayerCurrency::AddMoney(0);
    EXPECT_EQ(listener.seen,
              (std::vector<std::string>{"coins 150", "earned 50 of 150", "coins 0",
                                        "spent 150 of 0", "coins 0", "earned 0 of 0"}));
    EXPECT_EQ(Record().money, 0);
}

TEST_F(WalletTest, SpendingMoreThanIsHeldFailsAndRaisesNothing) {
    // One more than the balance is refused as a whole, with no partial payment; 100 coins and 30
    // gems are the largest amounts that still pass.
    EXPECT_FALSE(PlayerCurrency::ConsumeMoney(101));
    EXPECT_FALSE(PlayerCurrency::ConsumeGems(31));
    EXPECT_TRUE(listener.seen.empty());
    EXPECT_EQ(Record().money, 100);
    EXPECT_EQ(Record().gems, 30);
    EXPECT_TRUE(PlayerCurrency::HaveMoney(100));
    EXPECT_FALSE(PlayerCurrency::HaveMoney(101));
    EXPECT_TRUE(PlayerCurrency::HaveGems(30));
    EXPECT_FALSE(PlayerCurrency::HaveGems(31));
}

TEST_F(WalletTest, GemsRaiseOnlyTheirSubjectAndSettersRaiseNothing) {
    PlayerCurrency::AddGems(5);
    EXPECT_TRUE(PlayerCurrency::ConsumeGems(35));
    PlayerCurrency::SetMoney(7);
    PlayerCurrency::SetGems(9);
    // 30 + 5 = 35, then 0 after spending. The setters leave no entry, so code that uses them has
    // to refresh its display itself, and none of these calls writes the save file.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"gems 35", "gems 0"}));
    EXPECT_EQ(Record().money, 7);
    EXPECT_EQ(Record().gems, 9);
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
}

// Amounts loaded from a save may stand at the ends of the int range; adding stops there.
TEST_F(WalletTest, AmountsFromASaveAtTheIntLimitSaturate) {
    PlayerCurrency::SetMoney(INT_MAX - 5);
    PlayerCurrency::AddMoney(100);
    EXPECT_EQ(Record().money, INT_MAX);
    PlayerCurrency::SetGems(INT_MAX);
    PlayerCurrency::AddGems(1);
    EXPECT_EQ(Record().gems, INT_MAX);
    // A negative balance cannot pay 1, but an equally negative price passes the check, and INT_MIN
    // - INT_MIN is 0. A negative price adds to the balance: 5 + INT_MAX would overflow, so the
    // gems stop at INT_MAX.
    PlayerCurrency::SetMoney(INT_MIN);
    EXPECT_FALSE(PlayerCurrency::ConsumeMoney(1));
    EXPECT_TRUE(PlayerCurrency::ConsumeMoney(INT_MIN));
    EXPECT_EQ(Record().money, 0);
    PlayerCurrency::SetGems(5);
    EXPECT_TRUE(PlayerCurrency::ConsumeGems(-INT_MAX));
    EXPECT_EQ(Record().gems, INT_MAX);

    MoneyStorage storage;
    storage.AddMoney(GameMode::Prehistory, INT_MAX);
    storage.AddMoney(GameMode::Prehistory, INT_MAX);
    EXPECT_EQ(storage.ConsumeMoney(GameMode::Prehistory), INT_MAX);
}

TEST(MoneyStorage, KeepsOneEntryPerAgeInTheOrderOfFirstUse) {
    MoneyStorage storage;
    // Consuming from a mode not used before returns 0 but still creates its entry, which is why
    // MiddleAge comes first below although Prehistory receives coins first.
    EXPECT_EQ(storage.ConsumeMoney(GameMode::MiddleAge), 0);
    storage.AddMoney(GameMode::Prehistory, 20);
    storage.AddMoney(GameMode::Prehistory, 40);
    storage.AddMoney(GameMode::MiddleAge, 20);
    ASSERT_EQ(storage.moneyStorages.size(), 2u);
    EXPECT_EQ(storage.moneyStorages[0].mode, GameMode::MiddleAge);
    EXPECT_EQ(storage.moneyStorages[1].mode, GameMode::Prehistory);
    EXPECT_EQ(storage.GetStorage(GameMode::Prehistory).money, 60);

    EXPECT_EQ(storage.ConsumeMoney(GameMode::Prehistory), 60);
    EXPECT_EQ(storage.GetStorage(GameMode::Prehistory).money, 0);
    EXPECT_EQ(storage.ConsumeMoney(GameMode::Prehistory), 0);
    // Emptying a mode sets its amount to 0 and keeps the entry, so indices and order stay as they
    // were.
    EXPECT_EQ(storage.moneyStorages.size(), 2u);
}
