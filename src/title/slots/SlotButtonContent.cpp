/*
 * Fills one row of the slot list from the save and turns a press on it into a login. The save is
 * reached through slot() each time and the row keeps no copy of it, so ContentInit must run again
 * after the slot changes. SelectSlot raises the overlay, enters the slot and then logs in;
 * TitleMaster hears the outcome through TimeStamper's signals.
 */
#include "title/slots/SlotButtonContent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/SaveData.h"
#include "model/save/SlotLifecycle.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"
#include "title/TitleMaster.h"

namespace vask {
namespace {

constexpr int kPortraitFrame = 7;
constexpr float kLoginDelaySeconds = 1;

std::string DescribeTime(int64_t time) {
    // Zero is shown as dashes instead of being turned into a date.
    if (time == 0) return "----/--/-- --:--";
    return LocalizationManager::IsJapanese() ? TimeStamper::ToJapaneseString(time) : TimeStamper::ToEnglishString(time);
}

void LogIn() {
    TimeStamper::Instance->GetServerTimeAndLogin();
}

}  // namespace

SaveSlot& SlotButtonContent::slot() const {
    // The index counts from 0 and must lie within saveSlots. The reference leads into the live
    // save, so writing through it changes what the next save stores.
    return SaveData::Instance().saveSlots[slotNum];
}

void SlotButtonContent::ContentInit() {
    SetPlayTime();
    SetDataName();
    // The skin number picks the sheet and the constant picks the frame in it: skin 3 asks for
    // "Hero/3#7".
    slotImage->SetSprite(Sprite::Find(fmt::format("Hero/{}#{}", slot().currentSkinNum, kPortraitFrame)));

    const HeroSaveData& hero = slot().heroSaveData;
    const Sprite attribute = Sprite::Find(fmt::format("Icon/Attribute/{}", hero.attributeNum));
    attributeImage->SetSprite(attribute);
    // Hidden when no icon was found for the attribute. Rows are refilled in place, so the same
    // line must also bring the image back once there is an icon.
    attributeImage->object().SetActive(static_cast<bool>(attribute));
    levelText->SetText(fmt::format("Lv.{}", hero.slotDisplayLevel));
    rankText->SetText(ResourcesMaster::GetRankTitle(hero.storyRank));
}

void SlotButtonContent::SetPlayTime() {
    loginTimeText->SetText(DescribeTime(slot().saveTimeStamp));
}

void SlotButtonContent::SetDataName() {
    inputField->SetText(slot().userName);
}

void SlotButtonContent::ChangeDataName() {
    slot().userName = inputField->text();
    // At once, since a title has nothing else to save before the game is closed.
    SaveData::Save();
}

void SlotButtonContent::SelectSlot() {
    TitleMaster::Instance->loadingPanel->PanelInit();
    EnterSlot(SaveData::Instance(), slotNum);
    Play(SystemSound::Open);
    // Not a routine: the back key could end that by closing the list, and leave the overlay up for good.
    if (object().isShown()) {
        CallAfter(kLoginDelaySeconds, LogIn);
    } else {
        // FirstStart enters a slot while the list is closed, and a row that is not shown logs in
        // without the delay.
        LogIn();
    }
}

}  // namespace vask
