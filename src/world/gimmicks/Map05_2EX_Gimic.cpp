/*
 * Shows one of two talks, depending on whether the key was obtained; the talk for its owner ends
 * in Reveal.
 */
#include "world/gimmicks/Map05_2EX_Gimic.h"

#include <utility>

#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void Map05_2EX_Gimic::OnHeroContact() {
    TextWindowPanel& window = *Hub().textWindowPanel;
    if (!hasObtained(Material::GimmickKey)) return window.ShowText(disableTalk.GetTalkList());
    window.ShowText_CallBack(enableTalk.GetTalkList(), {this, &Map05_2EX_Gimic::Reveal});
}

void Map05_2EX_Gimic::Reveal() {
    // The exchange returns the old flag while setting it, so repeating the talk reveals nothing
    // twice.
    if (!std::exchange(isTriggered, true) && gimicObject) gimicObject->Show();
}

}  // namespace vask
