#pragma once

#include "engine/scene/Component.h"
#include "model/Material.h"

namespace vask {

class MyDropItem;

/// One spot of the offering puzzle. It is cleared for as long as the piece that was put down on it lies there.
class TomodachiChecker : public Component {
public:
    int sozaiNum = MaterialNumber(Material::Offering);
    Ref<SceneObject> glow;  ///< Shown while it is cleared and once the puzzle is solved; there may be none.
    bool isClear = false;

    FIELDS(sozaiNum, glow, isClear)

    void OnTriggerEnter(SceneObject& other) override { Touch(other); }
    void OnCollisionEnter(SceneObject& other) override { Touch(other); }

private:
    void OnUpdate() override;
    void Touch(const SceneObject& other);
    void Answer(int answer);

    Ref<MyDropItem> currentSozai;
};

}  // namespace vask
