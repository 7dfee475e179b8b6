#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "menus/widgets/ListBuilder.h"

namespace vask {

/// A scrolling list with a row for each of some materials, and a note in its place when there are none.
class MaterialList final : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> emptyNote;

    FIELDS(scrollRect, emptyNote)

    /// Replaces the rows. `makeRow` is given each material's number and the parent for its row.
    void Fill(std::vector<int> numbers, std::function<void(int, SceneObject&)> makeRow);
    void Clear();

private:
    ListBuilder builder_;
};

}  // namespace vask
