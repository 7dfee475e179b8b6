#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Service.h"
#include "engine/render/Texture.h"

namespace vask {

class KeptPicture;

/// Holds the pictures that can be made again, sheets read from their files and painted texts, within a budget.
/// While they take more, those that have not been drawn for three seconds are let go, the longest unseen first; each is
/// made again when it is next drawn. What is in sight is never let go, whatever it takes.
class PictureBudget : public Service<PictureBudget> {
public:
    static constexpr size_t kBudgetBytes = 5 << 20;
    static constexpr int64_t kGraceFrames = 180;  ///< Three seconds at the usual rate.

    PictureBudget() = default;
    ~PictureBudget();

    /// What the pictures held take, in bytes.
    size_t bytes() const { return bytes_; }
    /// Before each frame is drawn: lets go what is over the budget, and counts what is drawn next as a later use.
    void BeginFrame();

private:
    friend class KeptPicture;

    void PushNewest(KeptPicture& picture);
    void Unlink(KeptPicture& picture);

    KeptPicture* newest_ = nullptr;
    KeptPicture* oldest_ = nullptr;
    size_t bytes_ = 0;
    int64_t frame_ = 0;
};

/// A texture that the `PictureBudget` may take away while it is not drawn; without a budget it is simply held. A copy
/// starts empty, to be made again by whoever holds it, so that no picture is counted twice.
class KeptPicture {
public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) {}
    KeptPicture& operator=(const KeptPicture& other);
    KeptPicture(KeptPicture&& other) noexcept;
    KeptPicture& operator=(KeptPicture&& other) noexcept;
    ~KeptPicture() { Drop(); }

    /// Whether a picture is held: false once the budget has taken it.
    explicit operator bool() const { return static_cast<bool>(texture_); }

    /// The picture, counted as drawn in this frame.
    const Texture& Use();
    void Keep(Texture texture);
    void Drop();

private:
    friend class PictureBudget;

    void TakeOver(KeptPicture& other) noexcept;
    size_t bytes() const;

    Texture texture_;
    PictureBudget* budget_ = nullptr;  ///< Set while listed there.
    KeptPicture* newer_ = nullptr;
    KeptPicture* older_ = nullptr;
    int64_t lastUse_ = 0;
};

}  // namespace vask
