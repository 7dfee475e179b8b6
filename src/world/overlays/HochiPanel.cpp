/*
 * Lowers the frame rate while the cover is up and restores it when the cover is tapped away or
 * destroyed. Each tap restarts a countdown, and if that runs out, the count begins anew.
 */
#include "world/overlays/HochiPanel.h"

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "field/HochiMode.h"

namespace vask {
namespace {

constexpr int kTapsToLeave = 4;
constexpr float kSecondsBetweenTaps = 1;
constexpr int kIdleFrameRate = 36;
constexpr int kUsualFrameRate = 60;

void SetIdle(bool isIdle) {
    const int rate = isIdle ? kIdleFrameRate : kUsualFrameRate;
    // The physics step follows the frame rate: about 0.028 s at 36 frames and 0.017 s at 60.
    Clock::Get().fixedStep = 1.0 / rate;
    Clock::Get().targetFrameRate = rate;
    HochiMode::isHochi = isIdle;
}

}  // namespace

void HochiPanel::PanelInit() {
    ResetCount();
    SetIdle(true);
    object().Show();
}

void HochiPanel::HochiEnd() {
    // Stops the last tap's timer, which would otherwise reset the count in the middle of a series.
    // Four taps show 3, 2, 1 and then leave.
    countDisplay_.Stop();
    if (--tapCount > 0) {
        countDisplay_ = StartRoutine(ShowCount());
        return;
    }
    SetIdle(false);
    object().Hide();
}

void HochiPanel::OnDestroy() {
    if (HochiMode::isHochi) SetIdle(false);
}

void HochiPanel::ResetCount() {
    tapCount = kTapsToLeave;
    countText->SetText("");
}

Routine HochiPanel::ShowCount() {
    countText->SetText(std::to_string(tapCount));
    co_await Seconds(kSecondsBetweenTaps);
    ResetCount();
}

}  // namespace vask
