#include "shell/dialogs/CautionPanel.h"

#include "engine/ui/Label.h"

namespace vask {

void CautionPanel::PanelInit(std::string_view str) {
    Open();
    cautionText->SetText(str);
}

}  // namespace vask
