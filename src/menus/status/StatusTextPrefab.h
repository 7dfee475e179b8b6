#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vask {

class Image;
class Label;

/// One stat of the status screen: its icon, its name and its value.
class StatusTextPrefab final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> subText;
    Ref<Label> statusText;

    FIELDS(iconImage, subText, statusText)

    void ContentInit(int typeNum, int64_t amount);
};

}  // namespace vask
