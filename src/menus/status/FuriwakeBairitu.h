#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "shell/TabBar.h"

namespace vask {

/// Chooses how many stat points one press moves. The slot remembers the choice.
class FuriwakeBairitu final : public Component {
public:
    /// The last step takes all that fits.
    static constexpr std::array<int64_t, 10> amountList{1,       10,        100,        1'000,       10'000,
                                                        100'000, 1'000'000, 10'000'000, 100'000'000, 99'999'999'999};

    std::vector<Ref<Button>> bairituButtons;
    Ref<TabBar> tabs;
    int64_t bairitu = 1;  ///< The step in force.

    FIELDS(bairituButtons, tabs)
    OPERATIONS(PressButton)

    void ContentInit();
    void PressButton(int buttonNum);
    void SelfClose();
};

}  // namespace vask
