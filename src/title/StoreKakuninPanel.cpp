/*
 * Offers the store button only if an update address is set at the time the panel is enabled; Quit
 * hands over to AndroidBackKey and does nothing while that has no instance.
 */
#include "title/StoreKakuninPanel.h"

#include "engine/scene/SceneObject.h"
#include "shell/WebAddresses.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {

void StoreKakuninPanel::OnEnable() {
    storeButton->SetActive(!webAddresses->update.empty());
}

void StoreKakuninPanel::Quit() {
    if (AndroidBackKey::Instance) AndroidBackKey::Instance->AskToQuit();
}

void StoreKakuninPanel::OpenStore() {
    OpenWebPage(webAddresses->update);
}

}  // namespace vask
