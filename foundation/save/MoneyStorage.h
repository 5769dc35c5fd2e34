#pragma once
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "foundation/globals/GameMode.h"

// Coins of won stages waiting, per age, for the world's last stage to pay them out.
struct ModeMoneyStorage {
    GameMode mode{};
    int money = 0;

    ModeMoneyStorage() = default;
    explicit ModeMoneyStorage(GameMode mode) : mode(mode) {}

    static void Reflect(TypeBuilder<ModeMoneyStorage>& b);
};

class MoneyStorage {
public:
    // Entries in the order they were made, at most one per age.
    std::vector<ModeMoneyStorage> moneyStorages;

    // The age's entry, made with 0 coins on first use. The reference lasts until the next
    // entry is made.
    ModeMoneyStorage& GetStorage(GameMode mode);
    void AddMoney(GameMode mode, int money);
    // The coins held for the age; its entry is left at 0.
    int ConsumeMoney(GameMode mode);

    static void Reflect(TypeBuilder<MoneyStorage>& b);
};
