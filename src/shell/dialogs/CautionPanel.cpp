/*
 * Opens the box through its base class, then sets the text.
 */
#include "shell/dialogs/CautionPanel.h"

namespace vask {

void CautionPanel::PanelInit(std::string_view str) {
    Open();
    cautionText->SetText(str);
}

}  // namespace vask
