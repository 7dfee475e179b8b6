/*
 * Replaces the rows of a scrolling list, making up to 12 at once and leaving longer lists to the
 * builder.
 */
#include "menus/materials/MaterialList.h"

#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

constexpr int kMostRowsAtOnce = 12;  // For so few, the loading overlay would only flicker.

}  // namespace

void MaterialList::Fill(std::vector<int> numbers, std::function<void(int, SceneObject&)> makeRow) {
    Clear();
    scrollRect->ScrollToTop();
    emptyNote->SetActive(numbers.empty());

    // Counted first, because the lambda below moves `numbers` away.
    const int rowCount = static_cast<int>(numbers.size());
    const auto makeRowAt = [this, numbers = std::move(numbers), makeRow = std::move(makeRow)](int row) {
        makeRow(numbers[row], scrollRect->object());
    };
    if (rowCount > kMostRowsAtOnce) return builder_.Start(*this, rowCount, makeRowAt);
    for (int row = 0; row < rowCount; ++row) makeRowAt(row);
}

void MaterialList::Clear() {
    // The builder stops before the rows go, so that an unfinished build adds none to a cleared
    // list.
    builder_.Stop();
    DestroyChildren(scrollRect->object());
}

}  // namespace vask
