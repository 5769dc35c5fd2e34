/*
 * Keeps a coin balance per mode in a short list searched from the front. Adding and consuming both
 * go through GetStorage, so either one creates a missing entry.
 */
#include "foundation/save/MoneyStorage.h"

#include "engine/data/Reflect.h"
#include "foundation/save/SaveCounter.h"

ModeMoneyStorage& MoneyStorage::GetStorage(GameMode mode) {
    for (ModeMoneyStorage& storage : moneyStorages)
        if (storage.mode == mode) return storage;
    return moneyStorages.emplace_back(mode);
}

void MoneyStorage::AddMoney(GameMode mode, int money) {
    ModeMoneyStorage& storage = GetStorage(mode);
    storage.money = SaveCounter::Add(storage.money, money);
}

int MoneyStorage::ConsumeMoney(GameMode mode) {
    ModeMoneyStorage& storage = GetStorage(mode);
    // The amount is copied out before the entry is cleared, because storage refers to the entry
    // itself. A second call in a row returns 0.
    const int money = storage.money;
    storage.money = 0;
    return money;
}

void ModeMoneyStorage::Reflect(TypeBuilder<ModeMoneyStorage>& b) {
    b.Field("mode", &ModeMoneyStorage::mode).Field("money", &ModeMoneyStorage::money);
}

void MoneyStorage::Reflect(TypeBuilder<MoneyStorage>& b) {
    b.Field("moneyStorages", &MoneyStorage::moneyStorages);
}
