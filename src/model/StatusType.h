#pragma once

#include <array>
#include <cstddef>

namespace vask {

/// The seven stats, in the order in which every list of stats holds them.
enum class StatusType { VIT, SPD, ATK, INT, DEF, M_DEF, LUK };

inline constexpr size_t kStatusCount = 7;

inline constexpr std::array<StatusType, kStatusCount> kStatusTypes = {
    StatusType::VIT, StatusType::SPD,   StatusType::ATK, StatusType::INT,
    StatusType::DEF, StatusType::M_DEF, StatusType::LUK};

/// The stat's place in a list of stats.
constexpr size_t IndexOf(StatusType type) {
    return static_cast<size_t>(type);
}

}  // namespace vask
