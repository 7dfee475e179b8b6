#include "title/consent/KiyakuPanel.h"

#include "shell/Shell.h"

namespace vask {

void KiyakuPanel::PanelInit() {
    Open();
}

void KiyakuPanel::SelfClose() {
    Panel::SelfClose();
    Play(SystemSound::Close);
}

}  // namespace vask
