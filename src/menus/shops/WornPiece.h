#pragma once

#include <vector>

#include "menus/equipment/SoubiStatusText.h"
#include "shell/widgets/SoubiImagePrefab.h"

namespace vask {

/// What the hero has on, for a customer to compare the wares with.
class WornPiece final : public Component {
public:
    Ref<Label> soubiName;
    Ref<SoubiImagePrefab> soubiImagePrefab;
    std::vector<Ref<SoubiStatusText>> statusTextList;

    FIELDS(soubiName, soubiImagePrefab, statusTextList)

    void ShowKind(int kind);
};

}  // namespace vask
