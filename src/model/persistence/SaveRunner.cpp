/*
 * Makes the component under the stage's kept node on first use, and again if the reference has
 * gone empty.
 */
#include "model/persistence/SaveRunner.h"

#include "engine/scene/Stage.h"

namespace vask {

SaveRunner& SaveRunner::Instance() {
    static Ref<SaveRunner> instance;
    if (!instance) instance = Stage::Get().kept().AddChild("[SaveRunner]").Add<SaveRunner>();
    return *instance;
}

}  // namespace vask
