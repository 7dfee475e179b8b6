#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/StatusType.h"

namespace vask {

/// The effects that are neither a stat nor movement.
enum class MiscEffect {
    RegenHeal,
    RegenRate,
    RegenTick,
    SpRegenHeal,
    SpRegenRate,
    SpRegenTick,
    ExpGain,
    DropRate,
    CaptureRate
};

/// A small map that keeps its keys in the order of their first use, which is the order the player reads them in.
template <class Key, class Value>
class EffectMap {
public:
    /// The key's value, added as 0 when new.
    Value& operator[](Key key) {
        for (auto& entry : entries_) {
            if (entry.first == key) return entry.second;
        }
        return entries_.emplace_back(key, Value{}).second;
    }

    /// The key's value, or 0.
    Value Get(Key key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return entry.second;
        }
        return {};
    }

    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<Key, Value>> entries_;
};

/// What one parameter text grants at level 1. Coefficients are fractions: 0.1 is +10 %.
struct AccessoryEffects {
    EffectMap<StatusType, int32_t> flat;
    EffectMap<StatusType, float> mult;
    EffectMap<StatusType, float> final;
    int32_t movAdd = 0;
    EffectMap<MiscEffect, float> misc;

    bool empty() const { return flat.empty() && mult.empty() && final.empty() && movAdd == 0 && misc.empty(); }
};

}  // namespace vask
