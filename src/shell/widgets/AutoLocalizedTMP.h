#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vask {

class Label;

/// Puts an entry of the string tables back into a label whenever it is shown. A label whose text code never changes
/// needs only its own "key".
class AutoLocalizedTMP : public Component {
public:
    std::string tableName = "NPCDialogueTable";
    std::string entryKey;
    Ref<Label> textMesh;  ///< By default the label of its own object.

    FIELDS(tableName, entryKey, textMesh)

private:
    void OnEnable() override;
};

}  // namespace vask
