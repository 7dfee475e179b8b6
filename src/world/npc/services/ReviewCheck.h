#pragma once

#include "model/save/SaveData.h"
#include "world/gimmicks/PresenceCheck.h"

namespace vask {

/// Takes away the person who asks for a review, once the question has been put.
class ReviewCheck : public PresenceCheck {
    bool Stays() override { return !SaveData::Instance().isReview; }
};

}  // namespace vask
