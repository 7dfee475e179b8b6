#pragma once

#include "model/save/Current.h"

namespace vask {

/// The event flags with a fixed meaning. Maps may use the rest as they like.
enum class EventFlag {
    Offering = 0,    ///< 1 once the offering puzzle is solved.
    Warehouse = 1,   ///< 1 once its use is paid for.
    StoryChain = 2,  ///< How far the errand of the gold gate has come.
};

// The steps of `EventFlag::StoryChain`.
constexpr int kGoldGateReached = 1;
constexpr int kGoldGatePaid = 2;
constexpr int kErrandRewarded = 3;

inline int& CurrentFlag(EventFlag flag) {
    return CurrentSlot().eventFlagList[static_cast<size_t>(flag)];
}

}  // namespace vask
