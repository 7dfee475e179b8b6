#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Randomness that nobody can predict, for salts, ids and passwords. Safe on any thread.

namespace vask {

std::string SecureRandomBytes(size_t count);

/// 64 random bits, such as the seed of a `Random`.
uint64_t SecureRandomNumber();

/// `length` characters drawn from an ASCII alphabet that is not empty.
std::string SecureRandomText(std::string_view alphabet, size_t length);

}  // namespace vask
