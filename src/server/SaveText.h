#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vask {

/// A save's JSON, read in one pass over its text without building its tree, so that reading it costs no more memory
/// than the text itself: a tree takes some twenty times as much, and a stranger's save could be all small values.
class SaveText {
public:
    /// Nothing unless the text is one sound JSON object, nested no deeper than the game's own reader allows.
    static std::optional<SaveText> Read(std::string json);

    const std::string& json() const { return json_; }

    /// The first slot's best floor of the endless dungeon, or -1 for none.
    int64_t bestFloor() const { return bestFloor_; }

    /// The text with each password of the whole save made empty, as anyone may be handed it.
    std::string WithoutPassword() const;

private:
    SaveText(std::string json, int64_t bestFloor) : json_(std::move(json)), bestFloor_(bestFloor) {}

    std::string json_;
    int64_t bestFloor_ = -1;
};

}  // namespace vask
