#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace vask {

/// Lights one tab of a strip: the first, until the screen selects another.
class TabBar : public Component {
public:
    std::vector<Ref<SceneObject>> selectedFaces;

    FIELDS(selectedFaces)
    OPERATIONS(Select)

    void Select(int index) {
        isSelected_ = true;
        for (int i = 0; i < std::ssize(selectedFaces); ++i) selectedFaces[i]->SetActive(i == index);
    }

private:
    void OnCreate() override {
        if (!isSelected_) Select(0);
    }

    bool isSelected_ = false;
};

}  // namespace vask
