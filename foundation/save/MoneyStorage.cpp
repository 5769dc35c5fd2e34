#include "foundation/save/MoneyStorage.h"

ModeMoneyStorage& MoneyStorage::GetStorage(GameMode mode) {
    for (ModeMoneyStorage& storage : moneyStorages)
        if (storage.mode == mode) return storage;
    return moneyStorages.emplace_back(mode);
}

void MoneyStorage::AddMoney(GameMode mode, int money) {
    GetStorage(mode).money += money;
}

int MoneyStorage::ConsumeMoney(GameMode mode) {
    ModeMoneyStorage& storage = GetStorage(mode);
    const int money = storage.money;
    storage.money = 0;
    return money;
}
