#pragma once

#include <string_view>

#include "base/Result.h"

// Setters that fill the slot in play with test values.

namespace vask {

void SetDevData_時短セット();
void SetDevData_アイテム();
void SetDevData_敵ペット関係();
void SetDevData_お金();
void SetDevData_魔法();
void SetDevData_素材();
void SetDevData_装備アクセ();

/// Runs the setter that a playtest script calls `name`.
Status SetDevData(std::string_view name);

}  // namespace vask
