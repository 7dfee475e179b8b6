#pragma once

#include <span>
#include <string_view>

#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "model/ResourcesMaster.h"

namespace vask {

/// What a piece of equipment adds to one stat, on a ground that tells a gain from a loss. Hidden when it is nothing.
class SoubiStatusText final : public Component {
public:
    Ref<Frame> bg;
    Ref<Label> statusText;
    Color upColor;
    Color downColor;
    Color defaultColor;

    FIELDS(bg, statusText, upColor, downColor, defaultColor)

    void ContentInit(std::string_view statusName, int amount);
    /// Before and after an upgrade, which raises gains only.
    void ContentInit_Kyoka(std::string_view statusName, int amount, int nextAmount);
};

/// Fills the eight lines of "layouts/menus/equipment/StatGrid" from a `SoubiStatusList`. The shops write the last,
/// the move speed, in a word of their own.
void ShowSoubiStatus(std::span<const Ref<SoubiStatusText>> lines, std::span<const int> amounts,
                     std::string_view moveName = ResourcesMaster::STATUS_NAME_LIST.back());

}  // namespace vask
