#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "model/LocalizationManager.h"

namespace vask {

/// The pages of one talk, in both languages.
struct TalkSet {
    int rank = 0;  ///< The lowest story rank at which it is said.
    std::vector<std::string> talkList;
    std::vector<std::string> talkList_eng;

    FIELDS(rank, talkList, talkList_eng)

    const std::vector<std::string>& GetTalkList() const { return LocalizationManager::Choose(talkList, talkList_eng); }
};

/// The last talk of a list in order of rank that the story has reached, or else its first. Null for an empty list.
inline const TalkSet* TalkForRank(const std::vector<TalkSet>& talks, int storyRank) {
    size_t chosen = 0;
    for (size_t i = 0; i < talks.size() && talks[i].rank <= storyRank; ++i) chosen = i;
    return talks.empty() ? nullptr : &talks[chosen];
}

}  // namespace vask
