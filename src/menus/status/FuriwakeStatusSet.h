#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/StatusType.h"

namespace vask {

/// One stat of the allocation screen: the points it has, and those it is about to get.
class FuriwakeStatusSet final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> statusNameText;
    Ref<Label> totalPointText;
    Ref<Label> addPointText;
    Ref<Button> backButton;
    Ref<Button> addButton;
    int64_t addPoint = 0;  ///< Pending until the player confirms.

    FIELDS(iconImage, statusNameText, totalPointText, addPointText, backButton, addButton)
    OPERATIONS(PressAddButton, PressBackButton)

    void ContentInit(int statusNum);
    void PressAddButton();
    void PressBackButton();
    void ButtonCheck();

    /// These end the pending addition, by dropping it or by allocating it.
    void FuriwakeReset();
    void FuriwakeDecide();

private:
    StatusType stat() const { return kStatusTypes[statusNumber]; }
    void SetAddPointText(int64_t points);

    int statusNumber = 0;
};

}  // namespace vask
