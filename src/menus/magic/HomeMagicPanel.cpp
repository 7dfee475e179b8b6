/*
 * Gives the shared slot chooser its magic slots and one row for each released spell that is
 * learnt.
 */
#include "menus/magic/HomeMagicPanel.h"

#include "menus/magic/HomeMagicContent.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

std::span<int> HomeMagicPanel::slots() const {
    // A view of the preset's own list, not a copy, so a write through it changes the preset.
    return CurrentPreset().setMagicList;
}

void HomeMagicPanel::MakeRows() {
    const MagicTable& table = ResourcesMaster::Get().magicTable;
    for (int number = 0; number < table.Count(); ++number) {
        if (table.All[number].Release <= 0 || CurrentSlot().magicDataList[number].getBoolInt == 0) continue;
        const Ref<HomeMagicContent> row = Instantiate(magicContentPrefab, *contentParent);
        if (!row) continue;
        row->ContentInit(number);
        contentList.emplace_back(row.get());
    }
}

}  // namespace vask
