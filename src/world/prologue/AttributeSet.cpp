/*
 * Reports a press to the owning panel by writing its `currentNum`. `ContentInit` must run first,
 * as it sets the panel that a press uses.
 */
#include "world/prologue/AttributeSet.h"

#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"
#include "world/prologue/AttributeDecidePanel.h"

namespace vask {

void AttributeSet::ContentInit(AttributeDecidePanel& panel, int number) {
    attributeDecidePanel = &panel;
    attributeNum = number;
    attributeImage->SetSprite(SpriteDB::GetAttributeSprite(number));
    ClearColor();
}

void AttributeSet::PressMyButton() {
    // Clears the marks of all buttons, this one's too, so its own is shown only afterwards.
    attributeDecidePanel->ClearBGColor();
    attributeDecidePanel->currentNum = attributeNum;
    bgImage->Show();
    Play(SystemSound::Select);
}

void AttributeSet::ClearColor() {
    bgImage->Hide();
}

}  // namespace vask
