#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace vask {

class Label;

/// Cycles through the steps by which a screen changes its amounts. The slot remembers each kind of screen's choice.
class BairituButton : public Component {
public:
    enum class BairituType { StatusPoint, Sozai, Trade, SozaiSell, Seed, Souko, ArenaShop };

    friend constexpr auto EnumNames(BairituType) {
        return Names("StatusPoint", "Sozai", "Trade", "SozaiSell", "Seed", "Souko", "ArenaShop");
    }

    BairituType selectedType = BairituType::StatusPoint;
    std::vector<int64_t> bairituRateList{1};
    Ref<Label> amountText;
    int64_t bairitu = 1;  ///< The step in force.

    FIELDS(selectedType, bairituRateList, amountText)
    OPERATIONS(ChangeBairitu)

    /// Takes up the choice of the slot in play.
    void BairituInit();
    void ChangeBairitu();
    int IncrementList(int currentValue) const;

private:
    int& SavedIndex() const;
};

}  // namespace vask
