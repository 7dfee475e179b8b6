#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

struct ServerRankingData;

/// One player's row of the endless dungeon's ranking.
class MugenRankingContent : public Component {
public:
    Ref<Label> nameText;
    Ref<Label> timeText;
    Ref<Label> jyuniText;  ///< The place.
    Ref<Label> rankText;   ///< The floor.
    Ref<Frame> bg;
    Ref<Image> charaImage;
    Ref<Image> petImage;

    FIELDS(nameText, timeText, jyuniText, rankText, bg, charaImage, petImage)

    /// Places count from 0.
    void ContentInit(int place, const ServerRankingData& entry);
};

}  // namespace vask
