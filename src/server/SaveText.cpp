#include "server/SaveText.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/json/Json.h"

namespace vask {
namespace {

constexpr size_t kMaxDepth = 100;  // As the game's reader.

/// Follows the parser's events, under the names that it calls, keeping only where it is and the first slot's floor.
class Scanner {
public:
    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(int64_t value) { return Scalar(value); }
    bool number_unsigned(uint64_t value) {
        constexpr uint64_t kLargest = std::numeric_limits<int64_t>::max();
        return value <= kLargest ? Scalar(static_cast<int64_t>(value)) : Scalar();
    }
    bool number_float(double, const std::string&) { return Scalar(); }
    bool string(std::string&) { return Scalar(); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_object(size_t) { return Open(false); }
    bool start_array(size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        key_ = name == "saveSlots" ? Key::Slots : name == "bestMugenStageNumber" ? Key::Floor : Key::Other;
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception&) { return false; }

    std::optional<int64_t> floor;

private:
    enum class Key { Other, Slots, Floor };

    /// An open object or array.
    struct Level {
        bool isArray = false;
        Key key = Key::Other;  ///< The member that it is the value of.
        size_t index = 0;      ///< Its place among its container's values.
        size_t values = 0;     ///< Its own so far.
    };

    /// Whether the value now read is the first slot's best floor.
    bool IsAtFloor() const {
        return open_.size() == 3 && open_[1].isArray && open_[1].key == Key::Slots && !open_[2].isArray &&
               open_[2].index == 0 && key_ == Key::Floor;
    }

    bool Scalar(std::optional<int64_t> integer = std::nullopt) {
        if (open_.empty()) return false;  // A save is an object.
        if (IsAtFloor() && !floor) {
            floor = integer ? std::clamp<int64_t>(*integer, -1, std::numeric_limits<int>::max()) : -1;
        }
        ++open_.back().values;
        return true;
    }

    bool Open(bool isArray) {
        if (open_.empty() && isArray) return false;
        const size_t index = open_.empty() ? 0 : open_.back().values++;
        open_.push_back({isArray, key_, index});
        return open_.size() <= kMaxDepth;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Level> open_;
    Key key_ = Key::Other;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

/// From a string's opening quote to just past its closing one.
size_t SkipString(std::string_view text, size_t at) {
    for (++at; text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
    }
    return at + 1;
}

size_t SkipValue(std::string_view text, size_t at) {
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] != '{' && text[at] != '[') {
        while (at < text.size() && !IsSpace(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
        return at;
    }
    int depth = 0;
    do {
        if (text[at] == '"') {
            at = SkipString(text, at);
            continue;
        }
        if (text[at] == '{' || text[at] == '[') ++depth;
        if (text[at] == '}' || text[at] == ']') --depth;
        ++at;
    } while (depth > 0);
    return at;
}

bool IsPasswordKey(std::string_view quoted) {
    constexpr std::string_view kKey = "\"password\"";
    if (quoted.find('\\') == quoted.npos) return quoted == kKey;
    const Result<Json> key = Json::Parse(quoted);  // Escaped, as no game writes it.
    return key && key->IsString() && key->string() == kKey.substr(1, kKey.size() - 2);
}

}  // namespace

std::optional<SaveText> SaveText::Read(std::string json) {
    // The parser would take a zero byte for the end and pass over whatever follows it.
    if (json.find('\0') != json.npos) return std::nullopt;
    Scanner scanner;
    // No comments, so that the text's members can be walked without a parser.
    if (!nlohmann::json::sax_parse(json, &scanner, nlohmann::json::input_format_t::json, /*strict=*/true,
                                   /*ignore_comments=*/false)) {
        return std::nullopt;
    }
    return SaveText(std::move(json), scanner.floor.value_or(-1));
}

std::string SaveText::WithoutPassword() const {
    // Walks the members of the outermost object, which `Read` found sound.
    const std::string_view text = json_;
    std::string blanked;
    blanked.reserve(text.size());
    size_t copied = 0;
    size_t at = SkipSpace(text, 0) + 1;
    while ((at = SkipSpace(text, at)) < text.size() && text[at] != '}') {
        const size_t keyEnd = SkipString(text, at);
        const bool isPassword = IsPasswordKey(text.substr(at, keyEnd - at));
        const size_t value = SkipSpace(text, SkipSpace(text, keyEnd) + 1);
        const size_t valueEnd = SkipValue(text, value);
        if (isPassword) {
            blanked.append(text.substr(copied, value - copied)).append("\"\"");
            copied = valueEnd;
        }
        at = SkipSpace(text, valueEnd);
        if (at < text.size() && text[at] == ',') ++at;
    }
    return blanked.append(text.substr(copied));
}

}  // namespace vask
