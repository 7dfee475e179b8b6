/*
 * Sets the localized text at each enabling, and looks for a label only while none is bound.
 */
#include "shell/widgets/AutoLocalizedTMP.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace vask {

void AutoLocalizedTMP::OnEnable() {
    if (!textMesh) textMesh = object().Get<Label>();
    if (textMesh) textMesh->SetLocalizedText({tableName, entryKey});
}

}  // namespace vask
