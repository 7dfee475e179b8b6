#pragma once

#include "shell/dialogs/CautionPanel.h"

namespace vask {

/// The notice box for errors.
class ErrorPanel : public CautionPanel {};

}  // namespace vask
