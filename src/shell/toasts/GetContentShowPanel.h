#pragma once

#include <deque>
#include <vector>
#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "shell/toasts/StockData.h"

namespace vask {

class GetContent;

/// Lists what the hero picks up, several lines at a time. A burst beyond its queue is dropped.
class GetContentShowPanel : public Component {
public:
    std::vector<Ref<GetContent>> getContents;
    std::vector<Color> bgColorList;

    FIELDS(getContents, bgColorList)

    /// Starts afresh, with nothing queued or shown.
    void PanelInit();
    void AddContent(std::string getName, Sprite getImage, int colorNum, int amount);

private:
    void OnEnable() override { PanelInit(); }
    Routine ShowQueued();

    std::deque<StockData> stockDataList;
};

}  // namespace vask
