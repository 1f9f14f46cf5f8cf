#include "platform/local/storage/database_file.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "platform/damaged_data.h"
#include "platform/local/storage/data_folder.h"

namespace pelora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kPageCountOffset = 28;
constexpr int kRowsToProbe = 2000;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Whether `name` is that of the database `file` or of one that the game makes beside it: SQLite's log, index and
/// journal, the new file before it takes the name, and the damaged copies with their logs.
bool BelongsTo(std::string_view name, std::string_view file) {
    static const std::regex kCompanion(R"((-wal)?(\.new|\.damaged-[0-9]+)?(-wal|-shm|-journal)?)");
    return name.starts_with(file) && std::regex_match(name.begin() + file.size(), name.end(), kCompanion);
}

/// Closes the files of a database that an older version left open to others. The rest of the folder is not the game's.
void CloseToOthers(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (BelongsTo(entry.path().filename().string(), file.filename().string())) ClosePrivateFile(entry.path());
    }
}

std::string ReadFile(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// Whether there is anything at all in that place, a link that leads nowhere included.
bool Taken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

/// Where a damaged file is kept. An earlier one is never replaced.
fs::path PlaceAside(const fs::path& file) {
    fs::path aside;
    for (int n = 1; aside.empty() || Taken(aside); ++n) aside = WithSuffix(file, fmt::format(".damaged-{}", n));
    return aside;
}

/// Moves the file aside with its log, which belongs to it alone, and returns where it went. SQLite remakes the index.
fs::path MoveAside(const fs::path& file) {
    const fs::path aside = PlaceAside(file);
    fs::rename(file, aside);
    if (const fs::path log = WithSuffix(file, "-wal"); Taken(log)) fs::rename(log, WithSuffix(aside, "-wal"));
    fs::remove(WithSuffix(file, "-shm"));
    return aside;
}

/// A link in the place of the file or of its log would have the game write what it keeps into whatever the link
/// leads to: somebody else's file, or one that others can read. The link is moved aside as a damaged file is, and
/// what it leads to is left as it is. The index and the journal hold nothing that a link could keep, and go.
void PutLinksAside(const fs::path& file) {
    if (IsLink(file)) {
        const fs::path aside = MoveAside(file);
        Log::Error("{} was a link to another file: it is kept as {}, and the game starts a file of its own",
                   file.string(), aside.filename().string());
        DamagedData::Report({.kind = DamagedData::Damage::Kind::File,
                             .what = file.filename().string(),
                             .keptAs = aside.filename().string(),
                             .unnamedLosses = true});
    }
    if (const fs::path log = WithSuffix(file, "-wal"); IsLink(log)) {
        const fs::path aside = PlaceAside(log);
        fs::rename(log, aside);
        Log::Error("{} was a link to another file: the latest changes are lost, and the link is kept as {}",
                   log.string(), aside.filename().string());
        DamagedData::Report({.kind = DamagedData::Damage::Kind::Log,
                             .what = file.filename().string(),
                             .keptAs = aside.filename().string()});
    }
    for (const std::string_view companion : {"-shm", "-journal"}) {
        if (const fs::path path = WithSuffix(file, companion); IsLink(path)) fs::remove(path);
    }
}

std::string Definition(const Table& table) {
    return fmt::format("CREATE TABLE {} ({})", table.name, table.columns);
}

bool IsDiskTrouble(const ServiceError& error) {
    const int code = error.Code();
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_BUSY ||
           code == SQLITE_NOMEM;
}

void EnsureTables(Database& database, std::span<const Table> tables) {
    database.Transaction([&] {
        for (const Table& table : tables) {
            const std::string definition = Definition(table);
            const auto stored = database.First("SELECT sql FROM sqlite_schema WHERE name = ?", table.name);
            if (!stored) database.Run(Sql::Composed(definition));
            if (stored && stored->Text(0) != definition) throw ServiceError("a table has changed", SQLITE_CORRUPT);
            // Changes nothing, but fails when a flipped bit has marked the file as read-only.
            database.Run(Sql::Composed(fmt::format("DELETE FROM {} WHERE FALSE", table.name)));
        }
    });
}

Database OpenChecked(const fs::path& file, std::span<const Table> tables, Sql lockingMode) {
    Database database(file);
    database.Run(lockingMode);
    if (database.First("PRAGMA integrity_check(1)").value_or(ResultRow{{0}}).Text(0) != "ok") {
        throw ServiceError("the file is damaged", SQLITE_CORRUPT);
    }
    // A commit to the write-ahead log survives a crash of the game without waiting for the disk.
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = NORMAL");
    // Folding the log into the file does wait for the disk. With room for thousands of saves, it happens at closing.
    database.Run("PRAGMA wal_autocheckpoint = 8000");
    EnsureTables(database, tables);
    return database;
}

Database OpenOnDisk(const fs::path& file, std::span<const Table> tables) {
    try {
        Database database = OpenChecked(file, tables, "PRAGMA locking_mode = NORMAL");
        // The first write of a run waits for the disk, which is better done now than during play.
        database.Run("PRAGMA user_version = 1");
        return database;
    } catch (const ServiceError& error) {
        if (!IsDiskTrouble(error)) throw;
        // Sharing a file takes a little space. Without it, even a full disk can be read.
        return OpenChecked(file, tables, "PRAGMA locking_mode = EXCLUSIVE");
    }
}

Database BlankInMemory(std::span<const Table> tables) {
    Database database = Database::InMemory();
    EnsureTables(database, tables);
    return database;
}

/// Says whether the query ran to its end.
bool CopyRows(Database& wreck, const std::string& query, const Table& table, Database& rescued) {
    try {
        wreck.ForEach(Sql::Composed(query), {}, [&](const ResultRow& row) {
            const std::vector<char> marks(row.values.size(), '?');
            const auto insert = fmt::format("INSERT OR IGNORE INTO {} VALUES ({})", table.name, fmt::join(marks, ","));
            rescued.ForEach(Sql::Composed(insert), row.values, {});
        });
        return true;
    } catch (const ServiceError&) {
        return false;
    }
}

/// Says whether every row could be read in one go.
bool CopyTable(Database& wreck, const Table& table, Database& rescued) {
    if (CopyRows(wreck, fmt::format("SELECT * FROM {}", table.name), table, rescued)) return true;
    // A scan ends at the first bad page, but the rows behind it can still be reached one by one.
    for (int row = 1; row <= kRowsToProbe; ++row) {
        CopyRows(wreck, fmt::format("SELECT * FROM {} WHERE rowid = {}", table.name, row), table, rescued);
    }
    return false;
}

/// The keys that the index of the table's primary key still lists, which it holds apart from the rows. None when that
/// cannot be read to its end.
std::optional<std::vector<std::string>> ListedKeys(Database& wreck, const Table& table) {
    std::vector<std::string> keys;
    const auto query = fmt::format("SELECT {0} FROM {1} INDEXED BY sqlite_autoindex_{1}_1", table.key, table.name);
    try {
        wreck.ForEach(Sql::Composed(query), {}, [&](const ResultRow& row) { keys.push_back(row.Text(0)); });
    } catch (const ServiceError&) {
        return std::nullopt;
    }
    return keys;
}

/// Notes the rows of a table that the damaged file lists and that did not come back.
void NoteLosses(Database& wreck, const Table& table, Database& rescued, Losses& losses) {
    const auto listed = table.key.empty() ? std::nullopt : ListedKeys(wreck, table);
    if (!listed) {
        losses.unnamed = true;
        return;
    }
    const auto query = fmt::format("SELECT 1 FROM {} WHERE {} = ?", table.name, table.key);
    for (const std::string& key : *listed) {
        if (!rescued.First(Sql::Composed(query), key)) losses.rows.emplace_back(table.name, key);
    }
}

/// Opens the bytes of a damaged file with their beginning replaced by that of a sound one.
Database OpenWreck(std::string image, std::string_view soundBeginning) {
    image.resize((image.size() / kPageSize + 1) * kPageSize);
    image.replace(0, soundBeginning.size(), soundBeginning);
    image.replace(kPageCountOffset, 4, 4, '\0');  // Zero means "as many as there are".
    Database wreck = Database::FromImage(image);
    wreck.Run("PRAGMA writable_schema = ON");  // Makes SQLite put up with a schema that it cannot parse.
    return wreck;
}

Database Salvage(const fs::path& file, std::span<const Table> tables, Losses& losses) {
    const std::string image = ReadFile(file);
    Database rescued = BlankInMemory(tables);
    const std::string blank = rescued.Image();

    // The first page holds the header and the list of tables. The file's own list is tried first.
    Database withNewHeader = OpenWreck(image, blank.substr(0, kHeaderSize));
    Database withNewList = OpenWreck(image, blank.substr(0, kPageSize));
    for (const Table& table : tables) {
        if (CopyTable(withNewHeader, table, rescued)) continue;
        const std::string anyRow = fmt::format("SELECT 1 FROM {} LIMIT 1", table.name);
        if (!rescued.First(Sql::Composed(anyRow)) && CopyTable(withNewList, table, rescued)) continue;
        // Only the file's own list of tables says for certain where the index of the table lies.
        NoteLosses(withNewHeader, table, rescued, losses);
    }
    return rescued;
}

/// Writes the whole of `database` beside `file`, as what will take its name.
fs::path WriteSuccessor(const fs::path& file, Database& database) {
    const fs::path successor = WithSuffix(file, ".new");
    fs::remove(successor);
    // SQLite would make the file open to all. It fills an empty one, keeping its mode.
    CreatePrivateFile(successor);
    database.Run("VACUUM INTO ?", successor.string());
    return successor;
}

/// SQLite makes a file empty and fills it later, so a game killed in between would leave one that passes for damaged.
/// A new file therefore gets its name only once it is complete.
void CreateWhole(const fs::path& file, std::span<const Table> tables) {
    if (Taken(file)) return;
    Database blank = BlankInMemory(tables);
    fs::rename(WriteSuccessor(file, blank), file);
}

/// The damaged file gives way only once its successor is complete. Returns where it went.
fs::path Replace(const fs::path& file, Database& rescued) {
    const fs::path successor = WriteSuccessor(file, rescued);
    const fs::path aside = MoveAside(file);
    fs::rename(successor, file);
    return aside;
}

/// SQLite takes an empty file for a new one, and would delete the log that a crashed run has left beside it.
void NoticeEmptyFile(const fs::path& file) {
    if (!fs::exists(file) || !fs::is_empty(file)) return;
    if (const fs::path log = WithSuffix(file, "-wal"); fs::exists(log) && !fs::is_empty(log)) {
        fs::resize_file(file, kPageSize);
    } else {
        Log::Error("{} is empty: there is nothing in it to recover", file.string());
        DamagedData::Report({.kind = DamagedData::Damage::Kind::EmptyFile, .what = file.filename().string()});
    }
}

/// How many frames of a write-ahead log were surely written in full: all before its last commit, which a crash may
/// tear.
std::int64_t CompleteFrames(std::string_view log) {
    constexpr std::size_t kLogHeader = 32, kLogSalt = 16, kFrame = 24 + kPageSize, kCommitMark = 4, kFrameSalt = 8;
    std::int64_t frames = 0, lastCommit = 0, commitBefore = 0;
    for (std::size_t at = kLogHeader; at + kFrame <= log.size(); at += kFrame) {
        ++frames;
        const bool ofThisRun = log.substr(at + kFrameSalt, 8) == log.substr(kLogSalt, 8);
        const bool commits = log.substr(at + kCommitMark, 4).find_first_not_of('\0') != std::string_view::npos;
        if (ofThisRun && commits) commitBefore = std::exchange(lastCommit, frames);
    }
    return commitBefore;
}

/// SQLite replays the log of a crashed run up to the first bad frame, and drops the rest without a word.
void NoticeDamagedLog(const fs::path& file) {
    const fs::path logFile = WithSuffix(file, "-wal");
    const std::string log = ReadFile(logFile);
    const std::int64_t written = CompleteFrames(log);
    try {
        if (written == 0 || Database(file).First("PRAGMA wal_checkpoint").value().Int(1) >= written) return;
    } catch (const ServiceError&) {
        return;  // The trouble is with the file itself, which is looked at next.
    }
    const fs::path aside = PlaceAside(logFile);
    WritePrivateFile(aside, log);
    Log::Error("{} was damaged: the latest changes are lost, and the old file is kept as {}", logFile.string(),
               aside.filename().string());
    DamagedData::Report({.kind = DamagedData::Damage::Kind::Log,
                         .what = file.filename().string(),
                         .keptAs = aside.filename().string()});
}

}  // namespace

Database OpenDatabaseFile(const fs::path& file, std::span<const Table> tables, Losses* losses) {
    Losses lost;
    std::optional<Database> rescued;
    try {
        PutLinksAside(file);
        CloseToOthers(file);
        NoticeEmptyFile(file);
        NoticeDamagedLog(file);
        CreateWhole(file, tables);
        try {
            return OpenOnDisk(file, tables);
        } catch (const ServiceError& error) {
            rescued = Salvage(file, tables, lost);
            if (IsDiskTrouble(error)) throw;
        }
        lost.keptAs = Replace(file, *rescued).filename().string();
        Database database = OpenOnDisk(file, tables);
        Log::Error("{} was damaged: what could be read was recovered, and the old file is kept as {}{}", file.string(),
                   lost.keptAs, lost.rows.empty() ? "" : fmt::format(" (rows lost: {})", lost.rows.size()));
        DamagedData::Report({.kind = DamagedData::Damage::Kind::File,
                             .what = file.filename().string(),
                             .keptAs = lost.keptAs,
                             .unnamedLosses = lost.unnamed});
        if (losses) *losses = std::move(lost);
        return database;
    } catch (const std::runtime_error& error) {
        Log::Error("{} cannot be written ({}): changes made in this run will not be kept", file.string(), error.what());
        return rescued ? std::move(*rescued) : BlankInMemory(tables);
    }
}

}  // namespace pelora
