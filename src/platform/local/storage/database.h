#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/service_error.h"

struct sqlite3;

namespace pelora {

/// The text of one statement. Only a literal converts to it, so a value can only get in as a bound parameter.
class Sql {
public:
    consteval Sql(const char* literal) : text_(literal) {}

    /// For statements that name a table from the program's own schema.
    static Sql Composed(std::string_view text) { return Sql(text); }

    std::string_view Text() const { return text_; }

private:
    explicit Sql(std::string_view text) : text_(text) {}

    std::string_view text_;
};

/// Bytes that are not text.
struct Blob {
    std::string bytes;
};

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

/// One row of a result. A column of another kind reads as zero or as empty.
struct ResultRow {
    std::vector<SqlValue> values;

    std::int64_t Int(std::size_t column) const;
    double Real(std::size_t column) const;
    /// A text or a blob.
    std::string Text(std::size_t column) const;
};

/// A connection to an SQLite database. Failures are `ServiceError`s with SQLite's primary result code.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    static Database InMemory();

    /// A database in memory that starts from the bytes of a database file, and the reverse.
    static Database FromImage(std::string_view image);
    std::string Image() const;

    void Run(Sql sql, const auto&... parameters) { ForEach(sql, {ToValue(parameters)...}, {}); }

    std::vector<ResultRow> Query(Sql sql, const auto&... parameters) {
        std::vector<ResultRow> rows;
        ForEach(sql, {ToValue(parameters)...}, [&](ResultRow row) { rows.push_back(std::move(row)); });
        return rows;
    }

    std::optional<ResultRow> First(Sql sql, const auto&... parameters) {
        std::vector<ResultRow> rows = Query(sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    void ForEach(Sql sql, const std::vector<SqlValue>& parameters, const std::function<void(ResultRow)>& visit);

    /// Keeps all of the changes, or none when one of them throws. Transactions do not nest.
    void Transaction(const std::function<void()>& changes);

    /// Runs `hook` right after each write that the file keeps: a transaction, or a statement outside one, that changed
    /// rows. For tools that cut the program off at a write.
    void AfterEachWrite(std::function<void()> hook) { afterWrite_ = std::move(hook); }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    static SqlValue ToValue(const auto& value) {
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>) {
            return std::string(value);
        } else if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>) {
            return static_cast<std::int64_t>(value);
        } else {
            return value;
        }
    }

    void Check(int result) const;
    /// Calls the hook when rows changed since `changes` (a count of `sqlite3_total_changes64`) and no transaction is
    /// open.
    void Wrote(std::int64_t changes) const;
    std::int64_t Changes() const;

    std::unique_ptr<sqlite3, Closer> connection_;
    std::function<void()> afterWrite_;
};

}  // namespace pelora
