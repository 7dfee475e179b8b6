#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Fields.h"
#include "base/Result.h"

namespace vask {

/// The trimmed cells of one line. Quotes keep commas and are dropped; after a backslash, a quote is ordinary text.
std::vector<std::string> ParseCSVLine(std::string_view line);

/// A member of a record that a column can fill. Members of any other type are left alone.
struct CsvField {
    using Target = std::variant<std::monostate, int*, int64_t*, float*, std::string*>;

    std::string_view name;
    Target target;
};

/// A comma-separated table whose first line names the columns.
class CsvTable {
public:
    struct Row {
        size_t line = 0;  ///< Counted from 1, the header being the first.
        std::vector<std::string> cells;
    };

    /// Lines with more or fewer cells than the header are passed over.
    explicit CsvTable(std::string_view text);

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }

    /// Sets the field of each column's name. Fails on a repeated column, one without a field, or a bad number.
    Status Fill(const Row& row, std::span<const CsvField> fields) const;

private:
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::string fault_;  ///< What is wrong with the header; reported by the first row that is read.
};

/// Replaces `records` with one for each row. After a failure it holds those before the faulty row.
template <HasFields T>
Status ReadCsv(std::string_view text, std::vector<T>& records) {
    const CsvTable table(text);
    records.clear();
    std::vector<CsvField> fields;
    for (const CsvTable::Row& row : table.rows()) {
        T record{};
        fields.clear();
        record.ForEachField([&]<class Member>(std::string_view name, Member& member) {
            fields.push_back({name});
            if constexpr (std::is_constructible_v<CsvField::Target, Member*>) fields.back().target = &member;
        });
        if (Status filled = table.Fill(row, fields); !filled) return filled;
        records.push_back(std::move(record));
    }
    return {};
}

}  // namespace vask
