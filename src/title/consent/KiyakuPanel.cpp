/*
 * Opens when DouiPanel::OpenTerms asks for it, and offers the way to the full terms only while
 * their address is set.
 */
#include "title/consent/KiyakuPanel.h"

#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"
#include "shell/WebAddresses.h"

namespace vask {

void KiyakuPanel::PanelInit() {
    Open();
    pageButton->SetActive(!webAddresses->terms.empty());
}

void KiyakuPanel::SelfClose() {
    Panel::SelfClose();
    Play(SystemSound::Close);
}

void KiyakuPanel::OpenPage() {
    OpenWebPage(webAddresses->terms);
}

}  // namespace vask
