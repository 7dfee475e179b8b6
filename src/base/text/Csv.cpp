/*
 * Turns comma-separated text into rows and copies their cells into typed fields. The `CsvTable`
 * constructor cleans the text, takes the column names from the first line and keeps the rows that
 * fit them. `Fill` then matches columns to fields by name, and the type of each field's pointer
 * selects the parser for its cell. A fault in the header is stored at construction and returned by
 * `Fill`, so a table without rows never reports it.
 */
#include "base/text/Csv.h"

#include <algorithm>

#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"

namespace vask {

namespace {

// Without a number the target keeps its old value.
template <class T>
bool Assign(T* target, std::optional<T> number) {
    if (number) *target = *number;
    return number.has_value();
}

/// Reads a cell into whichever kind of target it is given; false when the cell is not of that kind.
struct SetField {
    const std::string& cell;

    // A column whose member has no supported type is accepted with its cell unread.
    bool operator()(std::monostate) const { return true; }
    bool operator()(int* target) const { return Assign(target, ParseInt(cell)); }
    bool operator()(int64_t* target) const { return Assign(target, ParseInt64(cell)); }
    bool operator()(float* target) const { return Assign(target, ParseFloat(cell)); }
    bool operator()(std::string* target) const { return Assign(target, std::optional(cell)); }
};

}  // namespace

// The line `a, "b,c"` gives the cells `a` and `b,c`. There is always at least one cell, so an
// empty line gives a single empty one.
std::vector<std::string> ParseCSVLine(std::string_view line) {
    std::vector<std::string> cells(1);
    bool isQuoted = false;
    char previous = '\0';
    for (const char c : line) {
        // The backslash before an ordinary quote has already been added to the cell, and it stays
        // there.
        if (c == '"' && previous != '\\') {
            isQuoted = !isQuoted;
        } else if (c == ',' && !isQuoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
        previous = c;
    }
    // Trimming comes after the quotes are gone, so spaces just inside them are lost too.
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    return cells;
}

CsvTable::CsvTable(std::string_view text) {
    const std::string plain = ReplaceAll(Trim(SkipByteOrderMark(text)), "\r", "");
    // Lines are split before quotes are looked at, so a quoted cell cannot hold a line break.
    const std::vector<std::string_view> lines = Split(plain, '\n');
    for (const std::string_view column : Split(lines.front(), ',')) {
        if (std::count(columns_.begin(), columns_.end(), column) > 0) {
            fault_ = fmt::format("line 1, column \"{}\": named twice", column);
        }
        columns_.emplace_back(column);
    }
    for (size_t index = 1; index < lines.size(); ++index) {
        std::vector<std::string> cells = ParseCSVLine(lines[index]);
        if (cells.size() == columns_.size()) rows_.push_back({index + 1, std::move(cells)});
    }
}

Status CsvTable::Fill(const Row& row, std::span<const CsvField> fields) const {
    if (!fault_.empty()) return Error{fault_};
    for (size_t index = 0; index < columns_.size(); ++index) {
        const std::string& column = columns_[index];
        // In range because the constructor kept only rows with one cell for each column; `row`
        // must therefore come from this table.
        const std::string& cell = row.cells[index];
        const auto field = std::find_if(fields.begin(), fields.end(), [&](auto& each) { return each.name == column; });
        if (field == fields.end()) return Fail("line {}, column \"{}\": no field has this name", row.line, column);
        if (!std::visit(SetField{cell}, field->target)) {
            // Fields of earlier columns are already set by now, so a failure leaves the record
            // partly filled.
            return Fail("line {}, column \"{}\": \"{}\" is not a number of the column's type", row.line, column, cell);
        }
    }
    return {};
}

}  // namespace vask
