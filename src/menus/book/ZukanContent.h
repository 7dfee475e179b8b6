/*
 * Declares one entry of the monster book, which keeps its widgets and a species number and looks
 * the rest up when drawn.
 */
#pragma once

#include <vector>
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One species in the monster book: a silhouette until it has been slain or captured.
class ZukanContent final : public Component {
public:
    Ref<Label> levelText;
    Ref<Label> plusAmountText;
    Ref<Image> characterImage;
    Ref<Image> attributeImage;
    Ref<SceneObject> getMarkImage;
    Ref<SceneObject> rockImage;
    Ref<Frame> bg;
    Ref<Button> myButton;
    std::vector<Ref<SceneObject>> skillIconList;
    // The background of a species for which IsIntCharacter holds; others get white.
    Color magicEnemyNameColor;

    FIELDS(levelText, plusAmountText, characterImage, attributeImage, getMarkImage, rockImage, bg, myButton,
           skillIconList, magicEnemyNameColor)
    OPERATIONS(OpenDiscPanel)

    void ContentInit(int num);
    void ContentUpdate();
    void OpenDiscPanel();
    bool IsRockEnemy() const;

private:
    void ShowGrowth();

    // Indexes both the enemy table and the pet records, so ContentInit has to set it before other
    // methods are used.
    int saveNumber = 0;
};

}  // namespace vask
