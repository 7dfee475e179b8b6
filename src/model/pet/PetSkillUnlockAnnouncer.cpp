/*
 * Gathers the effects whose required level lies within the levels gained, then words each level's
 * group as one localized message.
 */
#include "model/pet/PetSkillUnlockAnnouncer.h"

#include <map>

#include "base/text/Strings.h"
#include "model/LocalizationManager.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/pet/PetParamsParser.h"

namespace vask {

std::vector<std::string> PetSkillUnlockAnnouncer::BuildUnlockMessages(std::string_view csvParams, int prevLevel,
                                                                      int newLevel, int displayScaleLevel) {
    // Ordered by level, so the messages come out lowest first even when the column is not sorted.
    std::map<int, std::vector<std::string>> learntByLevel;
    for (auto& [level, param] : PetParamsParser::Parse(csvParams)) {
        // Going from 10 to 30 leaves out a gate at 10, which the pet already had, and includes one
        // at 30. Effects without a gate count as level 1, so a pet starting at level 1 gets no
        // message for them.
        if (prevLevel < level && level <= newLevel) learntByLevel[level].push_back(std::move(param));
    }

    std::vector<std::string> messages;
    for (const auto& [level, params] : learntByLevel) {
        const std::string effects =
            AccessoryEffectRegistry::BuildDisplayTextFromParams(Join(params, "; "), displayScaleLevel);
        messages.push_back(LocalizationManager::GetCommon("petSkillLearnt", level, effects));
    }
    return messages;
}

}  // namespace vask
