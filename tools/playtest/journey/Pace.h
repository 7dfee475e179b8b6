#pragma once

#include <set>
#include <string>

#include "base/Result.h"

namespace vask {

inline constexpr int kLastStoryRank = 7;

/// Watches a playthrough for the moments that keep a player going. Times are minutes since the game was started.
class Pace {
public:
    void Observe();
    /// For the end of the story. Prints the figures, and fails if the story was too slow, too quick or too long without
    /// news.
    Status Judge() const;

private:
    std::set<std::string> maps_;
    size_t novelties_ = 0;  ///< Maps, equipment, accessories, magic and pets.
    double leftHome_ = 0;
    double firstKill_ = 0;
    double firstPet_ = 0;
    double firstRank_ = 0;
    double lastNovelty_ = 0;
    double longestLull_ = 0;
};

}  // namespace vask
