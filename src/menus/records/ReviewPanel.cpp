#include "menus/records/ReviewPanel.h"

#include "engine/system/System.h"
#include "shell/WebAddresses.h"

namespace vask {

void ReviewPanel::PanelInit() {
    Open();
    okButton->SetActive(!webAddresses->review.empty());
}

void ReviewPanel::OKButton() {
    System::Get().OpenWebAddress(webAddresses->review);
    SelfClose();
}

}  // namespace vask
