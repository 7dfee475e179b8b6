/*
 * Lists the equipment of one kind and lets the hero wear a piece from it. PanelInit sets the kind
 * first, because the title, the worn piece and the list depend on it. SetContent then builds the
 * rows in batches through AddRow and ends by selecting the worn piece. Selection and the
 * favourites mode are written to the save data at once, and the rows are redrawn from there.
 */
#include "menus/equipment/SoubiPanel.h"

#include "menus/equipment/SoubiPrefabContent.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/LocalizationManager.h"
#include "model/equipment/UpgradeRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

// Indexed by soubiSyurui, as kindIcons is, so both must keep the same order: kind 3 takes the
// fourth name and the fourth icon.
constexpr std::array<std::string_view, SoubiPreset::kSoubiKinds> kKindNames{"武器", "頭", "服", "盾", "手", "脚"};

}  // namespace

void SoubiPanel::PanelInit(int kind) {
    Open();
    soubiSyurui = kind;
    SetSoubiSyuruiUI();
    CheckFavorite();
    nowSoubiContent->ContentInit(WornPiece());
    scrollRect->ScrollToTop();
    SetContent();
}

void SoubiPanel::PanelUpdate() {
    for (const auto& row : soubiContentList) row->ContentUpdate();
    nowSoubiContent->ContentInit(WornPiece());
}

void SoubiPanel::SelfClose() {
    Hub().homeStatusPanel->PanelUpdate();
    // Ends a build still under way. The rows stay, and SetContent removes them at the next
    // opening.
    builder_.Stop();
    Panel::SelfClose();
}

void SoubiPanel::SoubiSelect(int soubiNum) {
    CurrentHero().SetCurrentSoubi(soubiSyurui, soubiNum);
    // Each row is told the chosen number, so the piece worn before can lose its colour as the new
    // one gains it.
    for (const auto& row : soubiContentList) row->SetColor(soubiNum);
    nowSoubiContent->ContentInit(soubiNum);
    Hub().homeStatusPanel->PanelUpdate();
}

void SoubiPanel::ChangeFavorite() {
    CurrentSlot().isSoubiFavoriteMode = !CurrentSlot().isSoubiFavoriteMode;
    CheckFavorite();
    // The list is not rebuilt for the new mode; the existing rows update themselves.
    PanelUpdate();
    scrollRect->ScrollToTop();
}

void SoubiPanel::SetSoubiSyuruiUI() {
    titleText->SetText(LocalizationManager::GetCommon(kKindNames.at(soubiSyurui)));
    titleIcon->SetSprite(kindIcons.at(soubiSyurui));
}

void SoubiPanel::CheckFavorite() {
    favoriteIcon->SetActive(CurrentSlot().isSoubiFavoriteMode);
}

void SoubiPanel::SetContent() {
    // Drops the references to the old rows together with the objects, or PanelUpdate would still
    // call rows that are gone.
    soubiContentList.clear();
    DestroyChildren(*contentParent);
    // Held by value in the row callback, since rows are still added after this method returns.
    const std::vector<int> pieces = SoubiOfKind(soubiSyurui);
    builder_.Start(
        *this, static_cast<int>(pieces.size()), [this, pieces](int row) { AddRow(pieces[row]); },
        [this] { SoubiSelect(WornPiece()); });
}

void SoubiPanel::AddRow(int soubiNum) {
    const Ref<SoubiPrefabContent> row = Instantiate(soubiContentPrefab, *contentParent);
    row->object().name = fmt::format("soubi{}", soubiNum);
    row->ContentInit(soubiNum);
    soubiContentList.push_back(row);
}

// Read from the hero on each call rather than stored, so it follows the current kind and the
// latest choice.
int SoubiPanel::WornPiece() const {
    return CurrentHero().GetCurrentSoubi(soubiSyurui);
}

}  // namespace vask
