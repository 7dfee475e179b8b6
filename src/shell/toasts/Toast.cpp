/*
 * Runs a toast from slide-in to hiding. The object's active state is the only sign of being busy:
 * Present shows it, the last step of the sequence hides it, and isFree reads it.
 */
#include "shell/toasts/Toast.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"

namespace vask {

bool Toast::isFree() const {
    return !object().isActive();
}

void Toast::Clear() {
    slide_.Kill();
    object().localPosition = {};
    object().Hide();
}

void Toast::Present(const StockData& entry, const Slide& slide) {
    // The moves are relative, so a start from a half-finished slide would shift where the toast
    // rests.
    Clear();
    nameText->SetText(entry.contentName);
    contentImage->SetSprite(entry.contentImage);
    object().Show();
    slide_ = Sequence()
                 .Then(MoveBy(object(), {slide.distance, 0}, slide.inSeconds).Eased(Ease::OutBack))
                 .Wait(slide.holdSeconds)
                 .Then(MoveBy(object(), {-slide.distance, 0}, slide.outSeconds))
                 .Call([this] { object().Hide(); })
                 .Play(this);
}

}  // namespace vask
