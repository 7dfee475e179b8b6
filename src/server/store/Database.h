#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "base/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vask {

/// The text of a statement. It must be a constant, so that nothing a client sends can become part of one.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    const char* text;
};

/// One row of a query's result; columns count from 0.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    int Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* statement_;
};

/// An SQLite file. Safe on any thread; each statement is a transaction that is on disk when `Run` returns.
class Database {
public:
    using Value = std::variant<int64_t, double, std::string_view>;
    using RowReader = std::function<void(const Row&)>;

    /// Opens or makes the file and runs the statements of `schema` on it.
    static Result<std::unique_ptr<Database>> Open(const std::string& file, Sql schema);
    ~Database();

    /// Binds the values to ?1, ?2 and so on, and hands each row of the result to `read`.
    Status Run(Sql sql, std::initializer_list<Value> values, const RowReader& read = {});

private:
    Database() = default;
    Error LastError() const;

    std::mutex mutex_;
    sqlite3* connection_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> prepared_;
};

}  // namespace vask
