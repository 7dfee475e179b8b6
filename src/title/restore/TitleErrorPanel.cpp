/*
 * Shows and hides the error message, keeping SelfClose on the back key's list only while it is up.
 * Adding and deleting name the same object and method, so the two must be changed together.
 */
#include "title/restore/TitleErrorPanel.h"

#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {

void TitleErrorPanel::Init() {
    Play(SystemSound::Open);
    AndroidBackKey::AddActionList({this, &TitleErrorPanel::SelfClose});
    object().Show();
}

void TitleErrorPanel::SelfClose() {
    Play(SystemSound::Close);
    AndroidBackKey::DeleteActionList({this, &TitleErrorPanel::SelfClose});
    object().Hide();
}

}  // namespace vask
