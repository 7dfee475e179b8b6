#pragma once

#include <string>
#include <vector>

#include "base/Result.h"
#include "model/item/UseItemName.h"

namespace vask {

class Driver;

/// Taps each widget as soon as it can be pressed, with a glance at the screen after it.
Status TapInTurn(Driver& driver, const std::vector<std::string>& widgets);
/// Reads what is being said and backs out of every screen, until the field moves again.
Status CloseMenus(Driver& driver);

int CountInBag(UseItemName item);
Status UseFromBag(Driver& driver, UseItemName item);

}  // namespace vask
