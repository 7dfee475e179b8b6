/*
 * Compares the slot's best time for one boss with `clearTime` on contact and answers with one of
 * two talks. Only the enabling talk emits `accepted`, once it closes.
 */
#include "world/gimmicks/SuperTenseiObject.h"

#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void SuperTenseiObject::OnHeroContact() {
    constexpr int kFourthBoss = 3;

    TextWindowPanel& window = *Hub().textWindowPanel;
    const float best = CurrentSlot().rtaBestTimeList[kFourthBoss];
    // A best time of 0 counts as no run, or it would beat the limit. With 180 to beat, 179.5
    // passes and 180 does not.
    const bool isFastEnough = best != 0 && best < static_cast<float>(clearTime);
    if (!isFastEnough) return window.ShowText(disableTalkSet.GetTalkList());
    window.ShowText_CallBack(enableTalkSet.GetTalkList(), {this, [] { accepted.Emit(); }});
}

}  // namespace vask
