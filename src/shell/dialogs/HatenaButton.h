#pragma once

#include "engine/scene/Component.h"
#include "engine/text/LocalizedString.h"

namespace vask {

/// A "?" button, which opens the help box with its text. One that is given no text hides itself.
class HatenaButton : public Component {
public:
    LocalizedString localizedString;

    FIELDS(localizedString)
    OPERATIONS(OpenHatenaPanel)

    void OpenHatenaPanel();

private:
    void OnCreate() override;
};

}  // namespace vask
