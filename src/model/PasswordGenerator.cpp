/*
 * Draws a text of the requested length from `passwordChars` through the secure random source.
 */
#include "model/PasswordGenerator.h"

#include "base/math/SecureRandom.h"

namespace vask {

std::string PasswordGenerator::GeneratePassword(size_t length) {
    return SecureRandomText(passwordChars, length);
}

}  // namespace vask
