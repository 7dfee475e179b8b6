#include "title/StoreKakuninPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/System.h"
#include "shell/WebAddresses.h"

namespace vask {

void StoreKakuninPanel::OnEnable() {
    storeButton->SetActive(!webAddresses->update.empty());
}

void StoreKakuninPanel::OpenStore() {
    System::Get().OpenWebAddress(webAddresses->update);
}

}  // namespace vask
