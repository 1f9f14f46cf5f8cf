#include "platform/local/storage/database.h"

#include <cstring>

#include <sqlite3.h>

#include "platform/local/storage/data_folder.h"

namespace pelora {
namespace {

constexpr int kBusyTimeoutMs = 1000;
constexpr char kInMemory[] = ":memory:";

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(const Blob& blob) const {
        return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
    }
};

std::string ReadBytes(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

SqlValue ReadValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: return ReadBytes(statement, column);
        case SQLITE_BLOB: return Blob{ReadBytes(statement, column)};
        default: return {};
    }
}

/// What fills a disk may be the write-ahead log itself, which is many times larger than the data. Folding it into the
/// file gives the room back. A failed transaction is its caller's to repeat.
int FirstStep(sqlite3* connection, sqlite3_stmt* statement) {
    const bool standsAlone = sqlite3_get_autocommit(connection) && !sqlite3_stmt_readonly(statement);
    const int result = sqlite3_step(statement);
    if (result != SQLITE_FULL && result != SQLITE_IOERR) return result;

    const ServiceError error(sqlite3_errmsg(connection), result);
    sqlite3_reset(statement);
    const int folded = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (folded != SQLITE_OK || !standsAlone) throw error;
    return sqlite3_step(statement);
}

/// The file in the folder that its path names, with every link on the way to the folder resolved.
std::filesystem::path RealFolder(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::canonical(std::filesystem::absolute(file).parent_path(), error);
    return error ? file : folder / file.filename();
}

}  // namespace

std::int64_t ResultRow::Int(std::size_t column) const {
    const auto* value = std::get_if<std::int64_t>(&values.at(column));
    return value ? *value : 0;
}

double ResultRow::Real(std::size_t column) const {
    const auto* value = std::get_if<double>(&values.at(column));
    return value ? *value : static_cast<double>(Int(column));
}

std::string ResultRow::Text(std::size_t column) const {
    if (const auto* blob = std::get_if<Blob>(&values.at(column))) return blob->bytes;
    const auto* text = std::get_if<std::string>(&values[column]);
    return text ? *text : std::string();
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file) {
    // SQLite would make the file open to all, and gives its journals the mode of the file.
    if (file != kInMemory && !std::filesystem::exists(std::filesystem::symlink_status(file))) CreatePrivateFile(file);
    sqlite3* connection = nullptr;
    // A link in the file's place would have the game write what it keeps into a file of somebody else's choosing.
    // SQLite refuses a link anywhere in the path, so the folder is named as it really is.
    const std::filesystem::path path = file == kInMemory ? file : RealFolder(file);
    const int result = sqlite3_open_v2(path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

Database Database::InMemory() {
    return Database(kInMemory);
}

Database Database::FromImage(std::string_view image) {
    Database database = InMemory();
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!copy) return database;
    std::memcpy(copy, image.data(), image.size());
    database.Check(sqlite3_deserialize(database.connection_.get(), "main", copy, std::ssize(image), std::ssize(image),
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
    return database;
}

std::string Database::Image() const {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
    return bytes ? std::string(bytes.get(), bytes.get() + size) : std::string();
}

void Database::ForEach(Sql sql, const std::vector<SqlValue>& parameters, const std::function<void(ResultRow)>& visit) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.Text().data(), static_cast<int>(sql.Text().size()), &statement,
                             nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    const std::int64_t changes = Changes();
    int index = 0;
    for (const SqlValue& parameter : parameters) Check(std::visit(Binder{statement, ++index}, parameter));

    int result = FirstStep(connection_.get(), statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        if (!visit) continue;
        ResultRow row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.values.push_back(ReadValue(statement, column));
        }
        visit(std::move(row));
    }
    if (result != SQLITE_DONE) Check(result);
    Wrote(changes);
}

void Database::Transaction(const std::function<void()>& changes) {
    const std::int64_t before = Changes();
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
        Wrote(before);
    } catch (...) {
        // SQLite may have rolled back already, and the first error is the one to report.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Wrote(std::int64_t changes) const {
    if (afterWrite_ && Changes() != changes && sqlite3_get_autocommit(connection_.get())) afterWrite_();
}

std::int64_t Database::Changes() const {
    return sqlite3_total_changes64(connection_.get());
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) throw ServiceError(sqlite3_errmsg(connection_.get()), result);
}

}  // namespace pelora
