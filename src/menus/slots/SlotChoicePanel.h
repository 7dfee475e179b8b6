#pragma once

#include <span>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "menus/slots/SlotChoiceRow.h"
#include "shell/panel/Panel.h"

namespace vask {

/// A list from which one slot of the preset in use is filled. Nothing can sit in two slots.
class SlotChoicePanel : public Panel {
public:
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> emptyNote;  ///< Shown while no row is.

    FIELDS(contentParent, scrollRect, emptyNote)

    void PanelInit(int slotNum);
    void SelfClose() override;

    /// Marks each row by the slot that holds it.
    virtual void PanelUpdate();
    /// Puts that number into the slot, or takes it out if it is there.
    virtual void Choose(int saveNumber);

    void SetNormalizedPos() { scrollRect->ScrollToTop(); }

protected:
    /// The number that each slot holds; negative for none.
    virtual std::span<int> slots() const = 0;
    virtual void MakeRows() = 0;

    std::vector<Ref<SlotChoiceRow>> contentList;

private:
    using Panel::PanelInit;

    void ClearRows();

    int currentSlotNum = 0;
};

}  // namespace vask
