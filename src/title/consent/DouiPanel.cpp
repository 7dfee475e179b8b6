/*
 * Opens the consent panel and shows its policy button only while an address for the policy is set.
 * Agreement is handled in TitleMaster, which enters the first slot and then closes this panel.
 */
#include "title/consent/DouiPanel.h"

#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"
#include "shell/WebAddresses.h"
#include "title/consent/KiyakuPanel.h"

namespace vask {

void DouiPanel::PanelInit() {
    Open();
    policyButton->SetActive(!webAddresses->privacyPolicy.empty());
}

void DouiPanel::SelfClose() {
    Panel::SelfClose();
    Play(SystemSound::Close);
}

void DouiPanel::OpenTerms() {
    kiyakuPanel->PanelInit();
}

void DouiPanel::OpenPurapori() {
    OpenWebPage(webAddresses->privacyPolicy);
}

}  // namespace vask
