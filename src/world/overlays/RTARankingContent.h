#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One boss's row of the speed-run screen.
class RTARankingContent : public Component {
public:
    Ref<Label> nameText;
    Ref<Label> timeText;
    Ref<Image> bossImage;
    Ref<Image> offImage;  ///< Dims a boss that has no time in this run.

    FIELDS(nameText, timeText, bossImage, offImage)

    /// `rankNum` counts from 0. Showing a time is what makes it the best.
    void ContentInit(int enemyNum, int rankNum);
};

}  // namespace vask
