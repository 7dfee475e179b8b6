#pragma once

#include <string_view>

#include "world/gimmicks/ContactGimmick.h"

namespace vask {

/// A warp that only works with a certain pet in the party.
class PetWarp : public ContactGimmick {
public:
    Ref<SceneObject> warpPos;

    FIELDS(warpPos)

protected:
    /// The texts are keys of the common table.
    PetWarp(int guide, std::string_view welcome, std::string_view refusal)
        : guide_(guide), welcome_(welcome), refusal_(refusal) {}

private:
    void OnHeroContact() override;
    void Warp();

    int guide_;
    std::string_view welcome_;
    std::string_view refusal_;
};

/// The desert's.
class WarpObject_2 : public PetWarp {
public:
    static constexpr int kGuide = 48;

    WarpObject_2() : PetWarp(kGuide, "禁域砂漠ワープゾーンTrue", "禁域砂漠ワープゾーンFalse") {}
};

/// The manor's.
class WarpObject_3 : public PetWarp {
public:
    static constexpr int kGuide = 75;

    WarpObject_3() : PetWarp(kGuide, "禁域洋館ワープゾーンTrue", "禁域洋館ワープゾーンFalse") {}
};

}  // namespace vask
