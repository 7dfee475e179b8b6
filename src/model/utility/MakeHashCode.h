#pragma once

#include <cstdint>

#include "base/math/SecureRandom.h"

namespace vask {

/// Draws numbers that tell things apart.
class MakeHashCode {
public:
    /// Any 32-bit number but 0, which is left to mean "none".
    static int32_t GenerateValidHashCode() {
        int32_t code = 0;
        while (code == 0) code = static_cast<int32_t>(SecureRandomNumber());
        return code;
    }
};

}  // namespace vask
