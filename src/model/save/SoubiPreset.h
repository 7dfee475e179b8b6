#pragma once

#include <array>
#include <string>

#include "base/Fields.h"

namespace vask {

/// A loadout: the equipment, accessories, magic and pets that the hero takes along, each by its record number.
struct SoubiPreset {
    static constexpr int kSoubiKinds = 6;
    static constexpr int kSlots = 5;  ///< Of accessories, of magic and of pets alike.
    static constexpr int kEmpty = -1;

    std::string presetName = "preset";
    std::array<int, kSoubiKinds> setSoubiList{0, 50, 51, 52, 53, 54};  ///< By kind; the first is the weapon.
    std::array<int, kSlots> setAcceList{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    std::array<int, kSlots> setMagicList{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    std::array<int, kSlots> setPetList{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};

    FIELDS(presetName, setSoubiList, setAcceList, setMagicList, setPetList)

    bool IsSettingPet() const;
    bool IsSettingSoubi(int soubiNum) const;

    /// Whether the set bonus applies: all that is worn, the weapon aside, belongs to one set.
    bool IsSetKouka() const;
};

}  // namespace vask
