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

}  // namespace vask
