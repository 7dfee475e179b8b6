/*
 * Fills a scrolling list of species in batches and keeps the rows until the panel closes. The
 * first PanelInit after a close starts the build, in which builder_ calls AddRow for each species
 * and Sort at the end; a repeated call only refreshes the rows that exist. The sort choice lives
 * in the save slot, while zukanList keeps its own order throughout.
 */
#include "menus/book/ZukanPanel.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/pet/MonsterBook.h"
#include "model/save/Current.h"

namespace vask {

void ZukanPanel::PanelInit() {
    Open();
    SetNormalizedPos();
    hintText->SetText(LocalizationManager::GetCommon(zukanDiscPanel->isOpenedPetShop ? "book.shopHint" : "book.hint"));
    // The exchange sets the flag and yields its former value, so the list is built once per
    // opening.
    if (std::exchange(isInited, true)) return PanelUpdate();
    ZukanInit();
}

void ZukanPanel::OpenAsPetShop() {
    zukanDiscPanel->isOpenedPetShop = true;
    PanelInit();
}

void ZukanPanel::SelfClose() {
    // Stopped before the rows are destroyed, so that no later batch adds to a closed book.
    builder_.Stop();
    if (std::exchange(zukanDiscPanel->isOpenedPetShop, false)) Header().homePetButtonParent->PanelInit();
    isInited = false;
    zukanList.clear();
    DestroyChildren(*contentParent);
    Panel::SelfClose();
}

void ZukanPanel::PanelUpdate() {
    for (const auto& row : zukanList) row->ContentUpdate();
    Sort();
}

void ZukanPanel::Sort() {
    rockImage->SetActive(CurrentSlot().isRockSort);
    // Only this copy is reordered, so switching the sort off brings back the table order.
    std::vector<Ref<ZukanContent>> rows = zukanList;
    if (CurrentSlot().isRockSort)
        std::ranges::stable_partition(rows, [](const auto& row) { return row->IsRockEnemy(); });
    for (size_t place = 0; place < rows.size(); ++place) rows[place]->object().SetSiblingIndex(place);
}

void ZukanPanel::PressSort() {
    CurrentSlot().isRockSort = !CurrentSlot().isRockSort;
    Sort();
}

// Goes by the longer side in units: 1.5 gives 0.8, and exactly 2 gives 1. A missing sprite also
// gives 1.
float ZukanPanel::GetEnemyImageSize(const Sprite& sprite) {
    if (!sprite) return 1;
    const float units = std::max(sprite.size().x, sprite.size().y) / kPixelsPerUnit;
    if (units < 0.5f) return 0.6f;
    if (units < 1) return 0.7f;
    return units < 2 ? 0.8f : 1;
}

void ZukanPanel::ZukanInit() {
    // Copied into the row callback, because the build can outlast this call.
    const std::vector<int> listed = ListedSpecies();
    builder_.Start(
        *this, static_cast<int>(listed.size()), [this, listed](int row) { AddRow(listed[row]); }, [this] { Sort(); });
}

void ZukanPanel::AddRow(int species) {
    const Ref<ZukanContent> row = Instantiate(zukanPrefab, *contentParent);
    if (!row) return;
    row->ContentInit(species);
    zukanList.push_back(row);
}

}  // namespace vask
