/*
 * Writes stat amounts onto coloured lines, either as one signed value or as the values before and
 * after an upgrade.
 */
#include "menus/equipment/SoubiStatusText.h"

#include "base/text/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"

namespace vask {

void SoubiStatusText::ContentInit(std::string_view statusName, int amount) {
    object().SetActive(amount != 0);
    bg->color = amount > 0 ? upColor : amount < 0 ? downColor : defaultColor;
    // Only the plus is added by hand, as a negative number brings its own minus: 5 reads "+5" and
    // -5 reads "-5".
    const std::string sign = amount > 0 ? "+" : "";
    statusText->SetText(amount == 0 ? "" : fmt::format("{} {}{}", statusName, sign, FormatNumber(amount, "N0")));
}

void SoubiStatusText::ContentInit_Kyoka(std::string_view statusName, int amount, int nextAmount) {
    // Losses are hidden here as well as zeros, unlike in ContentInit.
    object().SetActive(amount > 0);
    bg->color = amount > 0 ? upColor : defaultColor;
    statusText->SetText(
        amount > 0 ? fmt::format("{} +{} → +{}", statusName, FormatNumber(amount, "N0"), FormatNumber(nextAmount, "N0"))
                   : "");
}

void ShowSoubiStatus(std::span<const Ref<SoubiStatusText>> lines, std::span<const int> amounts,
                     std::string_view moveName) {
    const auto& names = ResourcesMaster::STATUS_NAME_LIST;
    for (size_t stat = 0; stat < lines.size(); ++stat) {
        // With eight names, index 7 takes moveName. The amounts must be at least as many as the
        // lines, since a span does not check its index.
        lines[stat]->ContentInit(stat + 1 == names.size() ? moveName : names[stat], amounts[stat]);
    }
}

}  // namespace vask
