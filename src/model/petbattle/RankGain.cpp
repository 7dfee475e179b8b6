#include "model/petbattle/RankGain.h"

#include <cstdint>

#include "base/math/Saturate.h"

namespace vask {
namespace {

struct GainStep {
    int fromLead;  ///< The opponent's rank less the player's.
    int gain;
};

constexpr GainStep kGainSteps[] = {{1000, 101}, {500, 51}, {100, 31}, {0, 19}, {-100, 9}, {-500, 6}};
constexpr int kLeastGain = 2;

}  // namespace

int CalcAddRank(int myRank, int opponentRank) {
    // A stranger's rank may be any number at all.
    const int64_t lead = int64_t{opponentRank} - myRank;
    for (const GainStep& step : kGainSteps) {
        if (lead >= step.fromLead) return step.gain;
    }
    return kLeastGain;
}

int RankAfterGain(int rank, int gain) {
    return ToInt32(int64_t{rank} + gain);
}

int VisitRankPoints(bool isWon, int gain, int cost) {
    return isWon ? gain - cost : cost;
}

}  // namespace vask
