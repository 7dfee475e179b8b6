#pragma once

#include <string>
#include <vector>

#include "model/StatusType.h"

namespace vask {

/// What a newcomer has been told, as he reads it. He opens the status screen once somebody has named its button at a
/// moment when he had something to do there, and spends his points on the stats that he has heard named, in the order
/// in which he heard them. Advice about a screen that he has no use for yet goes in one ear and out of the other.
class Lessons {
public:
    /// Takes in the lines of the transcript that came since the last call.
    void CatchUp(const std::vector<std::string>& transcript, bool hasUseForStatusScreen);

    bool knowsStatusScreen() const { return knowsStatusScreen_; }
    /// Empty until a stat has been named.
    const std::vector<StatusType>& build() const { return build_; }

private:
    void Hear(const std::string& line, bool hasUseForStatusScreen);

    size_t heard_ = 0;  ///< Lines of the transcript taken in.
    bool knowsStatusScreen_ = false;
    std::vector<StatusType> build_;
};

}  // namespace vask
