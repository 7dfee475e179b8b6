#include "menus/widgets/ListBuilder.h"

#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"

namespace vask {

void ListBuilder::Start(Component& screen, int rowCount, std::function<void(int)> makeRow,
                        std::function<void()> finish) {
    routine_.Stop();
    isBuilding_ = true;
    Hub().loadingPanel->PanelInit();
    routine_ = screen.StartRoutine(Build(rowCount, std::move(makeRow), std::move(finish)));
}

void ListBuilder::Stop() {
    routine_.Stop();
    CloseOverlay();
}

Routine ListBuilder::Build(int rowCount, std::function<void(int)> makeRow, std::function<void()> finish) {
    int frameEnd = pace_.firstFrame;
    for (int row = 0; row < rowCount; ++row) {
        if (row == frameEnd) {
            frameEnd += pace_.laterFrames;
            co_await NextFrame();
        }
        makeRow(row);
    }
    co_await NextFrame();
    if (finish) finish();
    CloseOverlay();
}

void ListBuilder::CloseOverlay() {
    // With no build under way the overlay, if it is up, is someone else's.
    if (std::exchange(isBuilding_, false) && CommonCanvas::IsPresent()) Hub().loadingPanel->SelfClose();
}

}  // namespace vask
