#pragma once

#include <cstddef>
#include <deque>

#include "base/Log.h"

namespace vask {

/// Records by number, made when they are first asked for. Growing moves none of them, so a reference to one stays
/// good while others are looked up.
template <class Record>
class GrowingList : public std::deque<Record> {
public:
    /// The record of that number, after appending new ones until it exists.
    Record& GrowTo(int number) {
        if (number < 0) Panic("a record was asked for by a negative number");
        const auto index = static_cast<size_t>(number);
        if (index >= this->size()) this->resize(index + 1);
        return (*this)[index];
    }

    /// Read like any list. The parameters are left open so that the JSON headers stay out of this one.
    friend void ReadJson(auto& reader, const auto& json, GrowingList& records) {
        if (!reader.Expect(json.IsArray(), "a list")) return;
        records.assign(json.items().size(), Record{});
        for (size_t i = 0; i < records.size(); ++i) reader.ReadItem(i, json.items()[i], records[i]);
    }
};

}  // namespace vask
