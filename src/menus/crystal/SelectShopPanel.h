#pragma once

#include "shell/panel/Panel.h"

namespace vask {

/// The way into the crystal shops, which its layout's buttons open over it.
class SelectShopPanel : public Panel {};

}  // namespace vask
