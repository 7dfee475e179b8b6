#pragma once

#include "base/Fields.h"
#include "base/Signal.h"

namespace vask {

/// How much of one material a slot holds and stores. Negative amounts move nothing.
struct SozaiSaveData {
    SozaiSaveData() = default;
    explicit SozaiSaveData(int saveNum) : saveNumber(saveNum) {}

    int saveNumber = 0;
    bool isFirstGot = false;  ///< Ever obtained, which is all that most key items ask.
    bool isRock = false;      ///< Locked against selling.
    bool isGetEffect = true;  ///< Picking it up shows a notice.
    int haveAmount = 0;
    int soukoAmount = 0;  ///< In the warehouse.

    FIELDS(saveNumber, isFirstGot, isRock, isGetEffect, haveAmount, soukoAmount)

    /// The material's number and the amount now held.
    static inline Signal<int, int> OnAmountChanged;

    /// Stops at the material's cap; the current slot's play record counts the whole amount.
    void AddAmount(int amount);
    void DecAmount(int amount);

    /// Moves pieces into the warehouse, or out of it as far as the cap allows.
    void AddSouko(int amount);
    void DecSouko(int amount);

    /// The record for a copied slot, whose warehouse starts empty.
    SozaiSaveData Clone() const;

private:
    int RoomLeft() const;
    void SetHeld(int amount);
};

}  // namespace vask
