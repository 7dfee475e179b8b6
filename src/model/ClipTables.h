#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Result.h"
#include "engine/audio/AudioClip.h"

namespace vask {

/// The clips of each audio channel, by the numbers of Sounds.h. An unused number holds an empty clip.
struct ClipTables {
    std::vector<AudioClip> BGM;
    std::vector<AudioClip> SystemSE;
    std::vector<AudioClip> BattleSE;
    std::vector<AudioClip> OtherSE;
    std::vector<AudioClip> LongSE;

    FIELDS(BGM, SystemSE, BattleSE, OtherSE, LongSE)

    /// Reads clips.json. A path that leads to no sound is an error.
    static Result<ClipTables> Load();

    /// Each named number that has no clip, as "SystemSE 7".
    std::vector<std::string> MissingClips() const;
};

}  // namespace vask
