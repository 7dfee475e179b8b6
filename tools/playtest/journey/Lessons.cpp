/*
 * Turns the lines a newcomer has read into what he knows, hearing each line once. The lines must
 * come from one list that only grows, because a plain index marks how far he has got.
 */
#include "playtest/journey/Lessons.h"

#include <algorithm>
#include <string_view>

#include "engine/text/StringTables.h"
#include "model/ResourcesMaster.h"

namespace vask {
namespace {

/// A name counts as a word of its own: "DEF" is not heard in "M-DEF".
size_t FindName(std::string_view line, std::string_view name) {
    const auto isWordChar = [](char c) { return (c >= 'A' && c <= 'Z') || c == '-'; };
    for (size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
        // In "M-DEF 5, DEF 3" the match at 2 follows a hyphen and is refused, and the one at 9 is
        // taken.
        const size_t end = at + name.size();
        if ((at == 0 || !isWordChar(line[at - 1])) && (end == line.size() || !isWordChar(line[end]))) return at;
    }
    return std::string_view::npos;
}

}  // namespace

void Lessons::CatchUp(const std::vector<std::string>& transcript, bool hasUseForStatusScreen) {
    // One flag covers the whole batch, and advice that found no use is not heard again later.
    for (; heard_ < transcript.size(); ++heard_) Hear(transcript[heard_], hasUseForStatusScreen);
}

void Lessons::Hear(const std::string& line, bool hasUseForStatusScreen) {
    const bool namesStatusScreen = line.find(StringTables::Get().Text("common", "header.status")) != std::string::npos;
    if (namesStatusScreen && hasUseForStatusScreen) knowsStatusScreen_ = true;
    std::vector<std::pair<size_t, StatusType>> named;
    for (const StatusType stat : kStatusTypes) {
        const size_t at = FindName(line, ResourcesMaster::STATUS_NAME_LIST[IndexOf(stat)]);
        if (at != std::string::npos && std::ranges::count(build_, stat) == 0) named.emplace_back(at, stat);
    }
    // The stats were collected in the order of kStatusTypes; sorting by position restores the
    // order of the sentence.
    std::ranges::sort(named);
    for (const auto& [at, stat] : named) build_.push_back(stat);
}

}  // namespace vask
