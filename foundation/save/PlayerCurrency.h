#pragma once
#include "foundation/framework/Subject.h"

// Coins and gems of the live save record. A change through Add or Consume updates the record
// first, then raises the currency's subject, then the hub event, so every listener reads the
// new value. Nothing here saves; callers save when the change must be kept.
class PlayerCurrency {
public:
    static inline Observable::Subject<> OnMoneyValueChanged;
    static inline Observable::Subject<> OnGemsValueChanged;

    // The plain accessors raise nothing.
    static int Money();
    static void SetMoney(int value);
    static int Gems();
    static void SetGems(int value);

    static bool HaveMoney(int value) { return Money() >= value; }
    static bool HaveGems(int value) { return Gems() >= value; }

    static void AddMoney(int value);
    // False, and nothing changes, when fewer coins are held.
    static bool ConsumeMoney(int value);
    static void AddGems(int value);
    static bool ConsumeGems(int value);
};
