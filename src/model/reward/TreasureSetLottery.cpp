/*
 * Turns weights into chances that sum to about 1, draws an index by walking their running sum, and
 * words a chance for display.
 */
#include "model/reward/TreasureSetLottery.h"

#include <algorithm>

#include "base/math/Random.h"
#include "base/text/NumberFormat.h"

namespace vask {

std::vector<float> TreasureSetLottery::BuildNormalizedProbs(const std::vector<TreasureSet>& sets) {
    std::vector<float> weights;
    float sum = 0;
    // A negative weight counts as 0 but keeps its place, so indexes still match the candidates: 3,
    // 1 and -2 become 0.75, 0.25 and 0.
    for (const TreasureSet& set : sets) sum += weights.emplace_back(std::max(set.probabilityPercent, 0.0f));
    if (sum <= 0) return {};
    for (float& weight : weights) weight /= sum;
    return weights;
}

int TreasureSetLottery::DrawIndex(const std::vector<float>& normalized) {
    if (normalized.empty()) return -1;
    const float roll = GameRandom::Get().Value();
    const int last = static_cast<int>(normalized.size()) - 1;
    float sum = 0;
    for (int index = 0; index < last; ++index) {
        sum += normalized[index];
        if (sum > 0 && roll <= sum) return index;  // Not even a roll of 0 picks what has no chance.
    }
    // Takes the rolls beyond the running sum, so the last chance is never added up.
    return last;
}

std::string TreasureSetLottery::ToPercentString(float probability) {
    return FormatNumber(probability * 100, "0.####") + "%";
}

std::string TreasureSetLottery::ToRarityLabel(float probability, int totalAmount) {
    // A chance of 0.03 with a total of 10 weighs 0.3, which is "レア".
    const float weighed = probability * static_cast<float>(std::max(totalAmount, 1));
    if (weighed >= 0.5f) return "通常";
    if (weighed >= 0.2f) return "レア";
    if (weighed >= 0.1f) return "激レア";
    return "極レア";
}

}  // namespace vask
