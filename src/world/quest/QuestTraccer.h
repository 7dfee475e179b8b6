#pragma once

#include <map>

#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"

namespace vask {

class QuestTraccerContet;

/// The list of running quests that stays in view over the field.
class QuestTraccer : public Component {
public:
    Template<QuestTraccerContet> rowTemplate;
    Ref<SceneObject> contentParent;

    FIELDS(rowTemplate, contentParent)

    /// Gives each running quest a row, and takes the others' away.
    void RefreshList();
    void UpdateProgressOnly(int defeatedEnemyNum);

private:
    void OnEnable() override { StartRoutine(RefreshOnceLoaded()); }
    Routine RefreshOnceLoaded();

    std::map<int, Ref<QuestTraccerContet>> contents;  ///< By quest rank.
};

}  // namespace vask
