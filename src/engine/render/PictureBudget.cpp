/*
 * Keeps pictures in a linked list ordered by last use, whose links lie in the pictures themselves.
 * Keep adds a picture and its bytes, Use moves it to the newest end, and BeginFrame drops from the
 * oldest end while the total is too high.
 */
#include "engine/render/PictureBudget.h"

#include <utility>

#include "engine/render/Bitmap.h"

namespace vask {

PictureBudget::~PictureBudget() {
    // What outlives the budget keeps its picture, held as without one.
    while (newest_) Unlink(*newest_);
}

void PictureBudget::BeginFrame() {
    // The list is in order of use, so once the oldest is recent enough the rest are too. A picture
    // last used in frame 10 can go from frame 191 on.
    ++frame_;
    while (bytes_ > kBudgetBytes && oldest_ && frame_ - oldest_->lastUse_ > kGraceFrames) oldest_->Drop();
}

void PictureBudget::PushNewest(KeptPicture& picture) {
    picture.budget_ = this;
    picture.lastUse_ = frame_;
    picture.older_ = newest_;
    picture.newer_ = nullptr;
    (newest_ ? newest_->newer_ : oldest_) = &picture;
    newest_ = &picture;
}

// Leaves the byte total alone, because Use relists the same picture at once; Drop subtracts the
// bytes itself.
void PictureBudget::Unlink(KeptPicture& picture) {
    (picture.newer_ ? picture.newer_->older_ : newest_) = picture.older_;
    (picture.older_ ? picture.older_->newer_ : oldest_) = picture.newer_;
    picture.newer_ = picture.older_ = nullptr;
    picture.budget_ = nullptr;
}

KeptPicture& KeptPicture::operator=(const KeptPicture& other) {
    // Takes nothing from the other, but its own picture goes, to be made anew.
    if (this != &other) Drop();
    return *this;
}

KeptPicture::KeptPicture(KeptPicture&& other) noexcept {
    TakeOver(other);
}

KeptPicture& KeptPicture::operator=(KeptPicture&& other) noexcept {
    if (this != &other) {
        Drop();
        TakeOver(other);
    }
    return *this;
}

const Texture& KeptPicture::Use() {
    if (budget_ && lastUse_ != budget_->frame_) {
        // Held in a local because Unlink clears the member.
        PictureBudget& budget = *budget_;
        budget.Unlink(*this);
        budget.PushNewest(*this);
    }
    return texture_;
}

void KeptPicture::Keep(Texture texture) {
    // Has to precede the assignment, since the bytes to subtract are measured from the old
    // texture.
    Drop();
    texture_ = std::move(texture);
    if (!texture_ || !PictureBudget::Exists()) return;
    PictureBudget& budget = PictureBudget::Get();
    budget.PushNewest(*this);
    budget.bytes_ += bytes();
}

void KeptPicture::Drop() {
    if (budget_) {
        budget_->bytes_ -= bytes();
        budget_->Unlink(*this);
    }
    texture_ = {};
}

/// Puts this where `other` stood in the budget's order, and leaves `other` empty.
void KeptPicture::TakeOver(KeptPicture& other) noexcept {
    texture_ = std::move(other.texture_);
    other.texture_ = {};
    budget_ = std::exchange(other.budget_, nullptr);
    lastUse_ = other.lastUse_;
    newer_ = std::exchange(other.newer_, nullptr);
    older_ = std::exchange(other.older_, nullptr);
    // The total is unchanged, as the picture only changes holder. Its neighbours, or the budget's
    // ends, still point at the old holder and are redirected.
    if (!budget_) return;
    (newer_ ? newer_->older_ : budget_->newest_) = this;
    (older_ ? older_->newer_ : budget_->oldest_) = this;
}

size_t KeptPicture::bytes() const {
    return sizeof(Pixel) * static_cast<size_t>(texture_.width()) * static_cast<size_t>(texture_.height());
}

}  // namespace vask
