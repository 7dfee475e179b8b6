/*
 * Reads and checks the fields of a request, with a failure that sticks. `Require` records the
 * first bad field, and from then on `Text` returns an empty view, so the later readers work on
 * empty input. `UnpackedText` decompresses what `Text` returns, and both `Unpacked` and `Save`
 * build on it.
 */
#include "server/Form.h"

#include <algorithm>
#include <cctype>

#include "base/text/ParseNumber.h"
#include "base/text/Utf8.h"
#include "protocol/JsonCompressor.h"

namespace vask {
namespace {

constexpr size_t kMaxNumberBytes = 64;
constexpr size_t kMaxUserIdBytes = 32;
constexpr size_t kMaxNameBytes = 256;

bool IsIdCharacter(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
}

}  // namespace

std::string_view Form::Text(std::string_view name, size_t maxBytes) {
    const auto isNamed = [name](const auto& field) { return field.first == name; };
    // A field sent twice is refused like a missing one, so there is no choosing between two
    // values.
    Require(std::ranges::count_if(fields_, isNamed) == 1, name);
    if (failed()) return {};

    const std::string_view text = std::ranges::find_if(fields_, isNamed)->second;
    // The limit counts bytes, not characters: a name of 86 three-byte characters has 258 bytes and
    // fails the limit of 256.
    Require(text.size() <= maxBytes && text.find('\0') == text.npos && IsValidUtf8(text), name);
    return failed() ? std::string_view() : text;
}

int Form::Int(std::string_view name, int min) {
    const std::optional<int> value = ParseInt(Text(name, kMaxNumberBytes));
    Require(value && *value >= min, name);
    // A number below `min` is still returned, so the result counts only while `failed` is false.
    return value.value_or(0);
}

double Form::Number(std::string_view name) {
    const std::optional<double> value = ParseDouble(Text(name, kMaxNumberBytes));
    Require(value.has_value(), name);
    return value.value_or(0);
}

std::string Form::UnpackedText(std::string_view name, size_t maxJsonBytes) {
    Result<std::string> text = JsonCompressor::DecompressJson(Text(name), maxJsonBytes);
    Require(static_cast<bool>(text), name);
    return failed() ? std::string() : *std::move(text);
}

Json Form::Unpacked(std::string_view name, size_t maxJsonBytes) {
    const std::string text = UnpackedText(name, maxJsonBytes);
    Result<Json> json = failed() ? Fail("") : Json::Parse(text);
    Require(json && json->IsObject(), name);
    return failed() ? Json() : *std::move(json);
}

std::string_view Form::UserId() {
    const std::string_view id = Text("uid", kMaxUserIdBytes);
    Require(!id.empty() && std::ranges::all_of(id, IsIdCharacter), "uid");
    return id;
}

std::string_view Form::PlayerName() {
    return Text("name", kMaxNameBytes);
}

std::optional<SaveText> Form::Save() {
    constexpr std::string_view kField = "savedata";
    std::string text = UnpackedText(kField, largestSave_);
    std::optional<SaveText> save = failed() ? std::nullopt : SaveText::Read(std::move(text));
    Require(save.has_value(), kField);
    return save;
}

void Form::Require(bool isSound, std::string_view name) {
    // If `uid` is bad and then `name` is too, `Refusal` names `uid`.
    if (!isSound && !failed()) badField_ = name;
}

ServiceAnswer Form::Refusal() const {
    return {ServiceStatus::Malformed, fmt::format("missing or bad field: {}", badField_.value_or(""))};
}

}  // namespace vask
