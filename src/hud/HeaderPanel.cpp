/*
 * Writes the hero's state into the header's labels, sliders and icons as callers report it, and
 * tells the world view which screen areas the header covers. `HeaderInit` sets up the parts for
 * the current slot and shows the header. HP has two paths, an immediate one and an animated one,
 * which share `hpCount_`.
 */
#include "hud/HeaderPanel.h"

#include "base/math/Saturate.h"
#include "base/text/NumberFormat.h"
#include "engine/render/WorldView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "model/utility/UserSegmenter.h"
#include "shell/Shell.h"
#include "shell/hub/SegmentColorTable.h"
#include "shell/hub/SpriteDB.h"

namespace vask {
namespace {

constexpr float kHpCountSeconds = 0.25f;

std::string OutOf(int64_t value, int64_t max) {
    return FormatNumber(value, "#,0") + "/" + FormatNumber(max, "#,0");
}

float Share(int64_t value, int64_t max) {
    // An empty maximum gives 0 instead of a division by zero. 50 of 200 gives 0.25.
    return max > 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(max)) : 0;
}

}  // namespace

HeaderPanel& Header() {
    return *Hub().headerPanel;
}

void HeaderPanel::OnEnable() {
    // The callback holds `this`, so `OnDisable` has to take it away again.
    WorldView::Get().SetScreenCover([this](std::vector<Rect>& cover) { AddCover(cover); });
}

void HeaderPanel::OnDisable() {
    if (WorldView::Exists()) WorldView::Get().SetScreenCover({});
}

void HeaderPanel::AddCover(std::vector<Rect>& cover) const {
    for (Widget* widget : object().GetAllBelow<Widget>()) {
        // Plain containers draw nothing themselves, so only running graphics and controls count.
        if (!widget->isRunning() || (!dynamic_cast<Graphic*>(widget) && !dynamic_cast<Control*>(widget))) continue;
        const std::optional<Rect> area = [&]() -> std::optional<Rect> {
            // A label covers just its text, and nothing when that is empty.
            if (auto* label = dynamic_cast<Label*>(widget))
                return label->text().empty() ? std::nullopt : label->TextArea();
            const std::optional<Placement> placement = widget->box().Locate();
            if (!placement || placement->tint.a <= 0) return std::nullopt;
            // Only the part inside the clip is seen. It can be empty, hence the size check below.
            return placement->rect.Intersection(placement->clip);
        }();
        if (area && area->w > 0 && area->h > 0) cover.push_back(*area);
    }
}

void HeaderPanel::HeaderInit() {
    ChangeAttributeImage();
    headerBG->color = SegmentColorTable::GetGroupColor(UserSegmenter::GetSegment8(SaveData::Instance().userGroupNum));
    homeMagicButtonParent->PanelInit();
    homePetButtonParent->PanelInit();
    shortCutPanel->PanelInit();
    dropButton->SelfClose();
    object().Show();
}

void HeaderPanel::ChangeAttributeImage() {
    SpriteDB::SetAttributeImage(attributeImage, CurrentHero().attributeNum);
}

void HeaderPanel::ChangeMapName(const std::string& mapName) {
    mapNameText->SetText(mapName);
}

void HeaderPanel::ChangeStatusIcons(std::span<const bool> flags) {
    // Icons beyond the end of `flags` are hidden: with 5 flags, the sixth icon goes off.
    for (size_t i = 0; i < statusIcons.size(); ++i) statusIcons[i]->object().SetActive(i < flags.size() && flags[i]);
}

void HeaderPanel::ShowHp(int64_t hp, int64_t maxHp) {
    // A count still running would overwrite the figure set here.
    hpCount_.Kill();
    hpSlider->SetValue(Share(hp, maxHp));
    heroHpText->SetText(OutOf(hp, maxHp));
}

void HeaderPanel::CountHpDown(int64_t before, int64_t hp, int64_t maxHp) {
    // Counting what is still to be lost ends on the exact figure, however large that is.
    const auto show = [=, this](double toLose) {
        // From 100 to 70 HP, `toLose` runs from 30 to 0 and the text from 100 to 70. The `min`
        // keeps rounding from showing more than `before`.
        heroHpText->SetText(OutOf(hp + std::min(ToInt64(toLose), before - hp), maxHp));
    };
    // Only the text is animated here; the slider stays as it is until `ShowHp`.
    hpCount_.Kill();
    hpCount_ = Count(static_cast<double>(before - hp), 0, kHpCountSeconds, show).Play(this);
}

void HeaderPanel::ShowSp(int sp, int maxSp) {
    spSlider->SetValue(Share(sp, maxSp));
    heroSpText->SetText(OutOf(sp, maxSp));
}

void HeaderPanel::ShowLevel(const Hero& hero) {
    heroLevelText->SetText("Lv." + FormatNumber(hero.level));
    // At the level cap there is no next level to fill the bar for, so it is hidden.
    expSlider->object().SetActive(!hero.IsAtLevelCap());
    expSlider->SetValue(hero.ExpRatio());
}

void HeaderPanel::PressButton() {
    Play(SystemSound::Open);
}

}  // namespace vask
