/*
 * Runs a chest from its start to its removal. Starting settles content and sprite, or removes a
 * chest whose key the slot already lists; from then on each update measures the hero's distance.
 * Opening stops the field, plays a jump, grants the reward and shows a message, whose end calls
 * Finish.
 */
#include "world/chests/TreasureBox.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Motions.h"
#include "field/hero/Hero.h"
#include "model/reward/TreasureLootService.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/hub/SpriteDB.h"
#include "shell/panel/Panel.h"

namespace vask {

// Box 7 of a scene named Cave gives "Cave:7". Changing the scene's name or the id makes an opened
// chest count as unopened.
std::string TreasureBox::SaveKey() const {
    return FormatText("{0}:{1}", ActiveSceneName(), boxId);
}

void TreasureBox::SetNakami(int newContentId, int newAmount) {
    contentId = newContentId;
    ChangeAmount(newAmount);
}

// Settles again, because the chest may already have started and taken the sprite of its former
// type.
void TreasureBox::ApplyExternalInit(const TreasureSet& set) {
    type = set.type;
    isRareEffect = set.isRareEffect;
    SetNakami(set.contentId, set.amount);
    SettleContent();
}

void TreasureBox::ChangeAmount(int newAmount) {
    amount = std::max(newAmount, 1);
}

void TreasureBox::ChangeRareEffect(bool isRare) {
    isRareEffect = isRare;
    if (rareImage) rareImage->SetEnabled(isRare);
}

void TreasureBox::OnStart() {
    if (!WasOpened()) return SettleContent();
    // Marked and hidden first, so that it can neither open nor be seen should it outlast the call
    // to Destroy.
    _hit = true;
    object().Hide();
    Destroy(object());
}

void TreasureBox::OnUpdate() {
    // It waits for its turn, so that its message replaces no other.
    if (_hit || IsFrozen() || !Hero::Instance || Hero::Instance->isDead) return;
    if (Distance(Hero::Instance->object().position(), object().position()) < triggerDistance) Open();
}

bool TreasureBox::WasOpened() const {
    return !isNoneLimited && std::ranges::count(CurrentSlot().tresureList, SaveKey()) > 0;
}

// Swaps a unique reward that is already owned for the fallback material; the amount stays as it
// was.
void TreasureBox::SettleContent() {
    if (TreasureLootService::IsUniqueAndOwned(type, contentId)) {
        type = TreasureType::Sozai;
        contentId = TreasureLootService::DefaultFallbackSozaiId;
    }
    ChangeRareEffect(isRareEffect);
    if (boxImage) boxImage->sprite = SpriteDB::GetTresureBoxSprite(static_cast<int>(type));
}

void TreasureBox::Open() {
    // Set before the jump, or the next update would open the chest again while the hero stands
    // near.
    _hit = true;
    Play(SystemSound::Chest);
    isHoldingField_ = true;
    Hub().SomeThingPanelOpen_TextWindow();
    _seq.Kill();
    _seq = Sequence()
               .Then(Jump(object(), 0.5f, 0.3f).Eased(Ease::InCubic))
               .Wait(0.2f)
               .Call([this] { Grant(); })
               .Play(this);
}

void TreasureBox::Grant() {
    std::string message;
    if (TreasureLootService::TryGrant(type, contentId, std::max(amount, 1), message)) {
        // Listed only after a successful grant and ahead of the save, so one write holds both. A
        // failed grant leaves the key out.
        if (!isNoneLimited) CurrentSlot().tresureList.push_back(SaveKey());
        SaveData::Save();
        const auto kind = static_cast<size_t>(type);
        if (boxImage && kind < openSprites.size()) boxImage->sprite = openSprites[kind];
    } else {
        message = TreasureLootService::GetEmptyMessage();
        object().Hide();
    }
    Hub().textWindowPanel->ShowMsgText(message, {this, &TreasureBox::Finish});
    Play(LongSound::Reward);
}

void TreasureBox::Finish() {
    ReleaseField();
    Destroy(object());
}

void TreasureBox::ReleaseField() {
    // Finish and OnDestroy both come here; the exchange lets only the first call release the
    // field.
    if (!std::exchange(isHoldingField_, false) || !CommonCanvas::IsPresent()) return;

    // A screen that was opened during the jump inherits the stop, so that the field stays still behind it.
    for (Panel* panel : Hub().object().GetAllBelow<Panel>()) {
        if (!panel->isOpen()) continue;
        panel->isGameStop = true;
        return;
    }
    Hub().SomeThingPanelClose_TextWindow();
}

}  // namespace vask
