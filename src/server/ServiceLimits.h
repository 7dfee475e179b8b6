#pragma once

#include <cstddef>
#include <cstdint>

#include "server/Form.h"

namespace vask {

/// How much each client address may ask of the service in ten minutes, and what any one request may cost. Behind a
/// shared address (a carrier's or an office's) every player shares its allowance.
struct ServiceLimits {
    static constexpr int64_t kSeconds = 600;

    /// Of bytes uploaded to be kept: profiles, rankings, teams and take-overs together, at 1 KiB or more each.
    int64_t uploadBytes = int64_t{8} * 1024 * 1024;
    int takeOverUploads = 30;                 ///< Each is a guess at a password too.
    int wrongGuesses = 10;                    ///< Of take-over passwords.
    size_t largestSave = Form::kLargestSave;  ///< Unpacked.
    int savesAtOnce = 4;                      ///< Read side by side; more wait their turn.
};

}  // namespace vask
