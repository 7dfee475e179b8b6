#include "playtest/developer/DeveloperComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "playtest/developer/CreateTestMonster.h"
#include "playtest/developer/PetLogPutter.h"
#include "playtest/developer/UserDataImportTest.h"

namespace vask {
namespace {

/// Marks the root of the scene of its name.
class DataCheck : public Component {};

}  // namespace

void RegisterDeveloperComponents(ComponentRegistry& registry) {
    if (registry.Find("DataCheck")) return;  // One game may have several drivers in turn.
    registry.Add<CreateTestMonster>("CreateTestMonster");
    registry.Add<DataCheck>("DataCheck");
    registry.Add<PetLogPutter>("PetLogPutter");
    registry.Add<UserDataImportTest>("UserDataImportTest");
}

}  // namespace vask
