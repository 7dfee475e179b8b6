#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

class Json;
class JsonReader;

/// A cheap handle to a sound, false when empty. The samples are not read before it is first played.
class AudioClip {
public:
    /// The clip at a path below sound/, without its extension.
    static Result<AudioClip> Find(std::string_view path);

    /// As `Find`, but logs a missing clip and returns an empty one.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return !path_.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }

private:
    std::string path_;
    std::string file_;
};

/// In content a clip is its path; "" is no clip.
void ReadJson(JsonReader& reader, const Json& json, AudioClip& clip);

}  // namespace vask
