/*
 * Shows the paths of the lost saves, one to a line, and stays closed when there are none, so the
 * title scene can call PanelInit at every start without asking first.
 */
#include "title/LostSavePanel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/ui/Label.h"
#include "model/persistence/SavePersistence.h"
#include "shell/Shell.h"

namespace vask {

void LostSavePanel::PanelInit() {
    const std::vector<std::string> paths = SavePersistence::Get().TakeLostFiles();
    if (paths.empty()) return;
    filesText->SetLiteralText(fmt::format("{}", fmt::join(paths, "\n")));
    Open();
}

void LostSavePanel::SelfClose() {
    Panel::SelfClose();
    Play(SystemSound::Close);
}

}  // namespace vask
