/*
 * Resolves sound paths to handles by looking for a file, without opening it; Load and ReadJson
 * differ from Find only in how they report a miss.
 */
#include "engine/audio/AudioClip.h"

#include "base/json/JsonReader.h"
#include "engine/content/Assets.h"

namespace vask {

Result<AudioClip> AudioClip::Find(std::string_view path) {
    // The order matters: when both files exist, the wav is taken.
    for (const char* extension : {"wav", "ogg"}) {
        const std::string asset = fmt::format("sound/{}.{}", path, extension);
        if (!Assets::Get().Has(asset)) continue;
        AudioClip clip;
        clip.path_ = path;
        clip.file_ = Assets::Get().PathOf(asset);
        return clip;
    }
    return Fail("no such sound \"{}\"", path);
}

AudioClip AudioClip::Load(std::string_view path) {
    const Result<AudioClip> clip = Find(path);
    if (!clip) LogError("{}", clip.error().message);
    return clip.ValueOr({});
}

void ReadJson(JsonReader& reader, const Json& json, AudioClip& clip) {
    // Emptied first, so a wrong type or an unknown sound does not leave the former clip in place.
    clip = {};
    if (!reader.Expect(json.IsString(), "the path of a sound") || json.string().empty()) return;
    const Result<AudioClip> found = AudioClip::Find(json.string());
    if (!found) return reader.Fail(found.error().message);
    clip = *found;
}

}  // namespace vask
