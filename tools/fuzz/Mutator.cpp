/*
 * Makes a damaged input out of a sound one while keeping enough of its structure to get past the
 * outer readers. Mutate takes off one layer at a time, be it compression, JSON or a form, changes
 * something inside and packs it up again; strings found in JSON go back through Mutate, so nested
 * formats are reached as well. MutateValues is the gentler way in: it replaces numbers and
 * switches and leaves all else alone.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "base/json/Json.h"
#include "base/json/JsonWriter.h"
#include "base/math/Saturate.h"
#include "base/text/Url.h"
#include "protocol/JsonCompressor.h"

namespace vask {
namespace {

constexpr double kBlindChance = 0.1;  ///< Of ignoring the structure, at each layer.
// Drawn anew at each level on the way down, so a value five levels deep is reached without a
// change of shape in about 90 of 100 descents.
constexpr double kShapeChance = 0.02;
constexpr int kMostValueChanges = 12;

// All of these fit an int, up to both of its ends.
constexpr auto kWholeNumbers = std::to_array<int64_t>(
    {0, 1, -1, -2, 3, 5, 10, 100, 309, 1'000, 65'536, 1'000'000'000, kMaxInt32, kMaxInt32 - 1, -kMaxInt32 - 1});
// These do not fit an int. Beyond 2^53 a double no longer holds every whole number.
constexpr auto kWideNumbers = std::to_array<int64_t>({int64_t{1} << 31, int64_t{1} << 53, INT64_MAX, INT64_MIN});
// 1e19 is beyond an int64, and 1e39 is a finite double but beyond a float.
constexpr std::array kFractions{-0.0, 0.5, -1.5, 1e-45, 1e10, 1e19, 3.4e38, -3.4e38, 1e39, 1.7e308};
constexpr auto kOddWords = std::to_array<std::string_view>({"",           "NaN",
                                                            "inf",        "-inf",
                                                            "1e999",      "99999999999999999999",
                                                            "+",          "-",
                                                            "%",          "%00",
                                                            "%zz",        "null",
                                                            "\xff\xfe",   "\xed\xa0\x80",
                                                            "\\ud800",    "\xe3\x81",
                                                            "１２",       "\"",
                                                            "\\",         "{0}",
                                                            "{",          "<size=",
                                                            "' OR 1=1--", "../",
                                                            "Lv=",        "_MULT",
                                                            "_FINAL",     ":",
                                                            "=",          ";",
                                                            ",",          "\r\n",
                                                            "[",          " "});

/// The numbers and switches under a value, by the name of the member that holds them or their list.
void CollectLeaves(Json& value, std::string_view name, std::map<std::string_view, std::vector<Json*>>& leaves) {
    // Strings and nulls are passed over. A list hands its own name down, so the numbers of a plain
    // list count under the member that holds it, and the same field of many records gathers under
    // one name. The names and pointers refer into the tree, so its lists and objects must not
    // change while they are in use.
    if (value.IsBool() || value.IsNumber()) {
        leaves[name].push_back(&value);
    } else if (!value.items().empty()) {
        for (Json& item : value.EditItems()) CollectLeaves(item, name, leaves);
    } else if (!value.members().empty()) {
        for (Json::Member& member : value.EditMembers()) CollectLeaves(member.value, member.key, leaves);
    }
}

bool IsInWord(char letter) {
    return std::string_view(",;:=_%&\"\n ").find(letter) == std::string_view::npos;
}

/// The word around a position, as start and length.
std::pair<size_t, size_t> WordAt(const std::string& text, size_t position) {
    // In "a=12,b" the positions 2, 3 and 4 all give {2, 2}, the word "12": a separator belongs to
    // the word before it. Between two separators the length is 0, so replacing that word inserts
    // one.
    size_t start = position;
    size_t end = position;
    while (start > 0 && IsInWord(text[start - 1])) --start;
    while (end < text.size() && IsInWord(text[end])) ++end;
    return {start, end - start};
}

/// Members that hold more are picked more often.
Json& PickMember(Json::Object& members, Random& random) {
    const auto holdsMore = [](const Json& value) {
        return value.IsArray() || value.IsObject() || value.string().size() > 100;
    };
    // Draws again up to a random number of times until the member holds more. That number may be
    // 0, so small members still get their turn.
    Json* picked = &random.Pick(members).value;
    for (int tries = random.Range(0, 12); tries > 0 && !holdsMore(*picked); --tries)
        picked = &random.Pick(members).value;
    return *picked;
}

}  // namespace

std::string Mutator::Mutate(std::string text) {
    // Since each layer draws again, a text three layers deep is changed in its innermost one about
    // 73 times in 100, as 0.9 * 0.9 * 0.9 is 0.729.
    if (random_.Chance(kBlindChance)) {
        ChangeBytes(text);
        return text;
    }
    // An empty text is kept out: if it decompressed to an empty text again, the recursion could go
    // on without end.
    if (const Result<std::string> inner = JsonCompressor::DecompressJson(text); inner && !text.empty()) {
        return JsonCompressor::CompressJson(Mutate(*inner));
    }
    // A bare number or string is valid JSON too, but is left to the steps below, which treat it as
    // text.
    if (Result<Json> json = Json::Parse(text); json && (json->IsArray() || json->IsObject())) {
        const int most = random_.Range(1, kMostValueChanges);
        // Counts down to 0 inclusive, so there is at least one change. Drawing the limit first
        // makes a few changes likelier than many.
        for (int left = random_.Range(0, most); left >= 0; --left) ChangeValue(*json);
        return ToJson(*json);
    }
    // A text with a single field goes on to ChangeWord instead. In a form only one value is
    // changed, and it may itself be compressed or JSON.
    if (Result<FormFields> form = DecodeForm(text); form && form->size() > 1) {
        std::string& value = random_.Pick(*form).second;
        value = Mutate(value);
        return EncodeForm(*form);
    }
    ChangeWord(text);
    return text;
}

std::string Mutator::MutateValues(const std::string& json) {
    Result<Json> parsed = Json::Parse(json);
    if (!parsed) return json;
    // By name first, so that a field of one record of each of hundreds weighs as much as one of the account: a fault
    // behind a number is found by the name of the number.
    std::map<std::string_view, std::vector<Json*>> leavesByName;
    // Text that does not parse, or that holds no number or switch, comes back as it was.
    CollectLeaves(*parsed, "", leavesByName);
    if (leavesByName.empty()) return json;
    const int most = random_.Range(1, kMostValueChanges);
    for (int left = random_.Range(0, most); left >= 0; --left) {
        // With 300 records that each have a level, and one account with gold, either name is drawn
        // half the time, where a draw among all the leaves would pick gold once in 301.
        const auto named = std::next(leavesByName.begin(), static_cast<ptrdiff_t>(random_.Index(leavesByName.size())));
        // Each draw sets the bound of the next: with 100 leaves, a 59 leaves the first 60 to draw
        // from, and a 19 then leaves the first 20. Adding 1 keeps the bound above zero.
        const std::vector<Json*>& leaves = named->second;
        // The first records of a list are the ones most often in use, such as the team's pets.
        Json& leaf = *leaves[random_.Index(random_.Index(random_.Index(leaves.size()) + 1) + 1)];
        // A switch stays a switch and a number stays a number, though a whole one may become a
        // fraction.
        leaf = leaf.IsBool() ? Json(!leaf.boolean()) : ExtremeNumber(leaf.IsInteger());
    }
    return ToJson(*parsed);
}

// Follows one path down from the value and changes what it finds at the end. Null and empty lists
// or objects have nothing to descend into and reach the last branch, where a number takes their
// place.
void Mutator::ChangeValue(Json& value) {
    if (random_.Chance(kShapeChance)) {
        ChangeShape(value);
    } else if (!value.items().empty()) {
        // The first records of a list are the ones most often in use.
        ChangeValue(value.EditItems()[random_.Index(random_.Index(value.items().size()) + 1)]);
    } else if (!value.members().empty()) {
        ChangeValue(PickMember(value.EditMembers(), random_));
    } else if (value.IsString()) {
        value = Mutate(value.string());
    } else if (value.IsBool()) {
        value = !value.boolean();
    } else {
        value = ExtremeNumber(value.IsInteger());
    }
}

void Mutator::ChangeShape(Json& value) {
    if (!value.items().empty()) {
        Json::Array& items = value.EditItems();
        // Three items become 0 to 7, and those added are all copies of one existing item. The copy
        // is made before the resize can move the items.
        items.resize(random_.Index(items.size() * 2 + 2), Json(random_.Pick(items)));
    } else if (!value.members().empty()) {
        Json::Object& members = value.EditMembers();
        members.erase(members.begin() + static_cast<ptrdiff_t>(random_.Index(members.size())));
    } else {
        // Reached by plain values and by empty lists and objects, which mostly end up as another
        // type.
        const std::array<Json, 5> others{Json(), Json(true), Json("1"), Json(Json::Array{}), Json(Json::Object{})};
        value = random_.Pick(others);
    }
}

Json Mutator::ExtremeNumber(bool isWhole) {
    // A whole number becomes a fraction in 5 of 100 cases and a wide number in 9.5; the rest fit
    // an int. For a fraction, 80 of 100 stay fractions.
    if (random_.Chance(isWhole ? 0.05 : 0.8)) return random_.Pick(kFractions);
    return random_.Chance(0.1) ? random_.Pick(kWideNumbers) : random_.Pick(kWholeNumbers);
}

void Mutator::ChangeWord(std::string& text) {
    const auto [start, length] = WordAt(text, random_.Index(text.size()));
    const auto [otherStart, otherLength] = WordAt(text, random_.Index(text.size()));
    // The other word is copied here, before the replacement below shifts the text.
    const std::array<std::string, 4> words{ToJson(ExtremeNumber(true)), ToJson(ExtremeNumber(false)),
                                           std::string(random_.Pick(kOddWords)), text.substr(otherStart, otherLength)};
    text.replace(start, length, random_.Pick(words));
}

void Mutator::ChangeBytes(std::string& text) {
    // A position within the text. The length may reach past the end, where erase and substr stop
    // by themselves.
    const size_t at = random_.Index(text.size());
    const size_t length = 1 + random_.Index(32);
    switch (random_.Index(6)) {
        case 0:
            text.resize(at);
            break;
        case 1:
            text.erase(at, length);
            break;
        case 2:
            text.replace(at, 1, 1, static_cast<char>(random_.Next()));
            break;
        case 3:
            text.insert(at, random_.Pick(kOddWords));
            break;
        case 4:
            text.insert(random_.Index(text.size()), text.substr(at, length));
            break;
        default:
            // Repeats one byte between 1 and 32768 times, which gives long runs and, on a bracket,
            // deep nesting.
            text.insert(at, size_t{1} << random_.Index(16), text.empty() ? '[' : text[at]);
    }
}

}  // namespace vask
