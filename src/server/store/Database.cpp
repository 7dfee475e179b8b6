#include "server/store/Database.h"

#include <sqlite3.h>

#include <filesystem>

namespace vask {
namespace {

// In WAL mode it is FULL that syncs the log at each commit; with a lower setting a power cut could
// lose the latest ones.
constexpr const char* kPragmas =
    "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON;";

/// Binds one value of any kind and gives SQLite's result code.
struct Binder {
    int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    // SQLITE_STATIC makes no copy, so the text must live until `Run` clears the bindings.
    int operator()(std::string_view text) const {
        // A null pointer would bind NULL rather than an empty text.
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }

    sqlite3_stmt* statement;
    int index;
};

// Binding counts from 1, so the first value becomes ?1. Rows reach `read` as they come, so some
// may have been handed over before a later step fails.
bool Execute(sqlite3_stmt* statement, std::initializer_list<Database::Value> values, const Database::RowReader& read) {
    int index = 0;
    for (const Database::Value& value : values) {
        if (std::visit(Binder{statement, ++index}, value) != SQLITE_OK) return false;
    }
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        // The mutex is held here, so a reader must not call `Run` on the same database: it would
        // wait for itself.
        if (read) read(Row(statement));
    }
    return code == SQLITE_DONE;
}

}  // namespace

int Row::Int(int column) const {
    return sqlite3_column_int(statement_, column);
}

double Row::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

// NULL gives an empty string, the same as an empty text.
std::string Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

Result<std::unique_ptr<Database>> Database::Open(const std::string& file, Sql schema) {
    // SQLite takes an empty name to mean a database that vanishes on closing.
    if (file.empty()) return Fail("the server's database has no file name");
    std::error_code ignored;
    // A failure here is ignored, because `sqlite3_open` then fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);

    std::unique_ptr<Database> database(new Database);
    // A reference to the member, so the destructor closes the connection even when opening fails
    // partway.
    sqlite3*& connection = database->connection_;
    const auto run = [&](const char* sql) { return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr); };
    if (sqlite3_open(file.c_str(), &connection) != SQLITE_OK || run(kPragmas) != SQLITE_OK ||
        run(schema.text) != SQLITE_OK) {
        return Fail("{}: {}", file, sqlite3_errmsg(connection));
    }
    return database;
}

Database::~Database() {
    // Statements go first, since SQLite will not close a connection that still has some.
    for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

Status Database::Run(Sql sql, std::initializer_list<Value> values, const RowReader& read) {
    const std::lock_guard lock(mutex_);
    // The key is the constant's address, not its text, so repeated calls from one place reuse one
    // statement. A failed prepare leaves null here, and the next call tries again.
    sqlite3_stmt*& statement = prepared_[sql.text];
    if (!statement && sqlite3_prepare_v2(connection_, sql.text, -1, &statement, nullptr) != SQLITE_OK) {
        return LastError();
    }
    // The error text is read before the reset and clearing below make further calls on the
    // connection.
    const Status status = Execute(statement, values, read) ? Status() : LastError();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return status;
}

Error Database::LastError() const {
    return Fail("database: {}", sqlite3_errmsg(connection_));
}

}  // namespace vask
