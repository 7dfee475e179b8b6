/*
 * Handles one stat's row, where the add and back buttons change only addPoint and nothing is
 * allocated until FuriwakeDecide. After a press the row has the panel recount, and
 * NokoriPointUpdate then calls ButtonCheck on every row, because points pending here are no longer
 * free for the others.
 */
#include "menus/status/FuriwakeStatusSet.h"

#include "base/text/NumberFormat.h"
#include "menus/status/HomeFuriwakePanel.h"
#include "model/ResourcesMaster.h"
#include "model/hero/StatPoints.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"
#include "shell/widgets/Rainbow.h"

namespace vask {

void FuriwakeStatusSet::ContentInit(int statusNum) {
    // Has to be set before FuriwakeReset, which reads the total and the room of the stat by this
    // number.
    statusNumber = statusNum;
    iconImage->SetSprite(SpriteDB::GetStatusIconSprite(statusNum));
    statusNameText->SetText(std::string(ResourcesMaster::STATUS_NAME_LIST[statusNum]));
    FuriwakeReset();
}

void FuriwakeStatusSet::PressAddButton() {
    HomeFuriwakePanel& panel = *Hub().homeFuriwakePanel;
    Play(SystemSound::Step);
    addPoint =
        PendingAfterRaise(addPoint, panel.furiwakeBairitu->bairitu, panel.nokoriPoint, RoomForStatPoints(stat()));
    panel.NokoriPointUpdate();
}

void FuriwakeStatusSet::PressBackButton() {
    HomeFuriwakePanel& panel = *Hub().homeFuriwakePanel;
    Play(SystemSound::Step);
    addPoint = PendingAfterLower(addPoint, panel.furiwakeBairitu->bairitu);
    panel.NokoriPointUpdate();
}

void FuriwakeStatusSet::ButtonCheck() {
    SetAddPointText(addPoint);
    // The room does not take addPoint into account, so the two are compared: with room for 50 and
    // 50 pending, the button is off even if free points are left.
    addButton->SetInteractable(Hub().homeFuriwakePanel->nokoriPoint > 0 && addPoint < RoomForStatPoints(stat()));
    backButton->SetInteractable(addPoint > 0);
}

void FuriwakeStatusSet::FuriwakeReset() {
    addPoint = 0;
    totalPointText->SetText(FormatNumber(CurrentHero().statusPointList[statusNumber], "N0"));
    const bool isMax = RoomForStatPoints(stat()) == 0;
    SetRainbow(*totalPointText, isMax);
}

void FuriwakeStatusSet::FuriwakeDecide() {
    // Allocation comes first, since FuriwakeReset clears addPoint and then shows the new total.
    AllocateStatPoints(stat(), addPoint);
    FuriwakeReset();
}

void FuriwakeStatusSet::SetAddPointText(int64_t points) {
    addPointText->SetText(points > 0 ? "+" + FormatNumber(points, "N0") : "");
}

}  // namespace vask
