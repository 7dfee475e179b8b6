/*
 * Lists the obtained materials of one category at a time. Opening and pressing a tab both go
 * through SwitchCategory, which stores the category, refills the list and then marks the tab. The
 * category is static, so a panel opened again returns to the tab last shown.
 */
#include "menus/materials/SozaiPanel.h"

#include <algorithm>

#include "hud/HeaderPanel.h"
#include "model/ResourcesMaster.h"
#include "model/material/MaterialRules.h"
#include "model/save/Current.h"
#include "model/utility/UserSegmenter.h"
#include "shell/Shell.h"

namespace vask {

void SozaiPanel::PanelInit() {
    Open();
    ShowTabIcons();
    Header().dropButton->SelfClose();
    SwitchCategory(s_lastCategory);
}

void SozaiPanel::SelfClose() {
    list->Clear();
    Panel::SelfClose();
}

void SozaiPanel::SwitchCategory(int category) {
    // Clamped because the number comes from outside: -1 gives the first category, and one past the
    // end gives the last.
    s_lastCategory = std::clamp(category, 0, kMaterialCategories - 1);
    BuildList(s_lastCategory);
    UpdateTabUI(s_lastCategory);
}

void SozaiPanel::PressTabSound() {
    Play(SystemSound::Step);
}

void SozaiPanel::PanelUpdate() {
    for (SozaiContent* row : list->object().GetAllBelow<SozaiContent>()) row->AmountUpdate();
}

void SozaiPanel::BuildList(int category) {
    list->Fill(ObtainedMaterials(category), [this](int number, SceneObject& parent) {
        if (const Ref<SozaiContent> row = Instantiate(sozaiContentPrefab, parent)) row->ContentInit(number);
    });
}

void SozaiPanel::UpdateTabUI(int selected) {
    tabs->Select(selected);
    // The selected tab's own button is turned off, so pressing it cannot rebuild the same list.
    for (int tab = 0; tab < std::ssize(tabButtons); ++tab) tabButtons[tab]->SetInteractable(tab != selected);
}

void SozaiPanel::ShowTabIcons() {
    // The seed on the second tab depends on the player's group, so the icons are set at run time.
    const int group = UserSegmenter::GetSegment8(SaveData::Instance().userGroupNum);
    const std::array icons{Material::OrdinaryTabIcon, SeedMaterial(group), Material::Portal};
    for (size_t tab = 0; tab < icons.size(); ++tab) {
        const SozaiData* material = ResourcesMaster::Get().sozaiTable.Find(MaterialNumber(icons[tab]));
        groupImageList.at(tab)->SetSprite(material ? material->SozaiSprite() : Sprite());
    }
}

}  // namespace vask
