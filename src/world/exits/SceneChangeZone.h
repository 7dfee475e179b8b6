#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// The usual exit: open to all, or to a hero who holds a material or has a rank.
class SceneChangeZone : public DirectedExit {
public:
    enum class NeedSyurui { 素材, ランク };
    friend constexpr auto EnumNames(NeedSyurui) { return Names("material", "rank"); }

    NeedSyurui needSyurui = NeedSyurui::素材;
    int needNum = -1;  ///< The material, which is not used up, or the rank. Below 0 there is no condition.

    DERIVED_FIELDS(DirectedExit, needSyurui, needNum)

private:
    void OnHeroEnter() override;
    bool PassesCheck() const;
};

}  // namespace vask
