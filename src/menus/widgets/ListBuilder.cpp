#include "menus/widgets/ListBuilder.h"

#include <algorithm>

#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"

namespace vask {
namespace {

/// The first rows are the ones in sight, whose pictures and texts cost far more than making a row does. So a list
/// starts with none, in the frame that draws its window, and gathers speed.
int RowsInFrame(ListBuilder::Pace pace, int frame) {
    constexpr int kMostRows = 30;
    constexpr int kRampDivisor = 12;  ///< The n-th frame makes n * n / 12 rows, rounded up.
    const int ramp = (frame * frame + kRampDivisor - 1) / kRampDivisor;
    return std::min({frame == 0 ? pace.firstFrame : pace.laterFrames, ramp, kMostRows});
}

}  // namespace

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
    for (int frame = 0, row = 0; frame == 0 || row < rowCount; ++frame) {
        const int frameEnd = std::min(rowCount, row + RowsInFrame(pace_, frame));
        while (row < frameEnd) makeRow(row++);
        co_await NextFrame();
    }
    if (finish) finish();
    CloseOverlay();
}

void ListBuilder::CloseOverlay() {
    // With no build under way the overlay, if it is up, is someone else's.
    if (std::exchange(isBuilding_, false) && CommonCanvas::IsPresent()) Hub().loadingPanel->SelfClose();
}

}  // namespace vask
