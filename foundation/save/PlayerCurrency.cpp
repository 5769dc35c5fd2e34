/*
 * Reads and changes the money and gem balances held in the player's save data. Changes go through
 * the getters and setters, which look the record up anew each time, and listeners are told after
 * the new balance is stored. Without a record, balances read as 0 and writes do nothing.
 */
#include "foundation/save/PlayerCurrency.h"

#include "foundation/events/GameActions.h"
#include "foundation/save/SaveCounter.h"
#include "foundation/save/UserPreferences.h"

namespace {
// Nothing once the save data is gone at quit; the change is then dropped.
PlayerData* Record() {
    UserPreferences* preferences = UserPreferences::instance();
    return preferences ? &preferences->playerData : nullptr;
}
}  // namespace

int PlayerCurrency::Money() {
    PlayerData* data = Record();
    return data ? data->money : 0;
}

void PlayerCurrency::SetMoney(int value) {
    if (PlayerData* data = Record()) data->money = value;
}

int PlayerCurrency::Gems() {
    PlayerData* data = Record();
    return data ? data->gems : 0;
}

void PlayerCurrency::SetGems(int value) {
    if (PlayerData* data = Record()) data->gems = value;
}

void PlayerCurrency::AddMoney(int value) {
    SetMoney(SaveCounter::Add(Money(), value));
    // Raised after the write, so a listener that reads Money() sees the new balance. The action
    // then passes on the amount added, not the total.
    OnMoneyValueChanged.Rise();
    if (GameActions::OnMoneyEarned) GameActions::OnMoneyEarned(value);
}

bool PlayerCurrency::ConsumeMoney(int value) {
    // Too small a balance changes nothing and tells no one: with 50 coins, a price of 80 returns
    // false. An exact match is enough.
    if (Money() < value) return false;
    SetMoney(SaveCounter::Sub(Money(), value));
    OnMoneyValueChanged.Rise();
    if (GameActions::OnMoneySpent) GameActions::OnMoneySpent(value);
    return true;
}

void PlayerCurrency::AddGems(int value) {
    SetGems(SaveCounter::Add(Gems(), value));
    OnGemsValueChanged.Rise();
}

bool PlayerCurrency::ConsumeGems(int value) {
    // Works like ConsumeMoney, but announces only the changed balance, with no action carrying the
    // amount.
    if (Gems() < value) return false;
    SetGems(SaveCounter::Sub(Gems(), value));
    OnGemsValueChanged.Rise();
    return true;
}
