#include "menus/records/ReviewPanel.h"

#include "engine/scene/SceneObject.h"
#include "shell/WebAddresses.h"

namespace vask {

void ReviewPanel::PanelInit() {
    Open();
    const bool hasPage = !webAddresses->review.empty();
    okButton->SetActive(hasPage);
    // Without a page to write on, asking for a review would promise what no button keeps.
    reviewText->SetLocalizedText({"common", hasPage ? "review.text" : "review.thanks"});
}

void ReviewPanel::OKButton() {
    OpenWebPage(webAddresses->review);
    SelfClose();
}

}  // namespace vask
