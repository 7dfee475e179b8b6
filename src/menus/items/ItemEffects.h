#pragma once

#include "model/item/UseItemName.h"

namespace vask {

/// What became of an item that the player tried to use.
enum class ItemUse {
    Kept,     ///< The message window says why.
    Spent,    ///< Used too often, or to too passing an effect, to be worth a save.
    Lasting,  ///< Spent, and to be saved at once.
};

/// Gives the item's effect, with its sound and message. Spending it is left to the caller.
ItemUse ApplyItem(UseItemName item);

}  // namespace vask
