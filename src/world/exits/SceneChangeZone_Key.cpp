/*
 * Checks that the key exists as a material and that enough are held, then asks before taking them.
 * What follows the payment is left to OnUnlocked.
 */
#include "world/exits/SceneChangeZone_Key.h"

#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SceneChangeZone_Key::OnHeroEnter() {
    if (needKeyNum < 0) return;
    const SozaiData* key = ResourcesMaster::Get().sozaiTable.Find(needKeyNum);
    if (!key) return LogError("{}: there is no material {}", object().Path(), needKeyNum);

    const int held = count(Material{needKeyNum});
    // With a useAmount of 2, a hero holding 1 is refused and one holding 2 is asked.
    if (held < useAmount) {
        return ShowMessage(LocalizationManager::GetCommon("鍵入場制限メッセージ", key->sozaiName(), useAmount));
    }
    Confirm(LocalizationManager::GetCommon("鍵使用質問メッセージ", key->sozaiName(), held, useAmount), [this] {
        // Taken before OnUnlocked, which a derived exit may override.
        CurrentSozai(Material{needKeyNum}).DecAmount(useAmount);
        OnUnlocked();
    });
}

}  // namespace vask
