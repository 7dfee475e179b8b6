#pragma once

#include "engine/content/Template.h"
#include "menus/slots/SlotChoicePanel.h"

namespace vask {

class HomeMagicContent;

/// The list of the spells learnt, from which a magic slot is filled. The status screen's refresh, as the list closes,
/// brings the header's buttons up to date.
class HomeMagicPanel : public SlotChoicePanel {
public:
    Template<HomeMagicContent> magicContentPrefab;

    DERIVED_FIELDS(SlotChoicePanel, magicContentPrefab)

private:
    std::span<int> slots() const override;
    void MakeRows() override;
};

}  // namespace vask
