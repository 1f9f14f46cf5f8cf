#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/local/storage/database.h"

namespace pelora {

/// One table of a database file. Each has a primary key, by which salvaged rows are told apart.
/// A file whose table has other columns counts as damaged, so a released table is never edited: add a new one.
struct Table {
    std::string_view name;
    std::string_view columns;
    /// The column of a primary key of its own, by which the rows that a salvage could not read are named. Whoever
    /// holds the table tells of each; the rows of a table without one are lost unnamed.
    std::string_view key = {};
};

/// What the salvage of a damaged file could not bring back.
struct Losses {
    /// The name in the data folder of the damaged file that was kept.
    std::string keptAs;
    /// The keys of the rows of the tables with a `key` that the damaged file still lists and that could not be read.
    std::vector<std::pair<std::string, std::string>> rows;
    /// Whether rows may be lost that are not among `rows`: of a table without a key, or whose list is damaged too.
    bool unnamed = false;
};

/// Opens a database file, making it and its tables as needed. It always gives a database that works:
///  - a damaged file is kept beside the new one as `NAME.damaged-N`, and every row that can still be read is taken
///  over;
///  - when the disk refuses, the file is left alone and the database lives in memory for this run.
/// Either case is reported in one line. What a salvage lost is given in `losses`.
Database OpenDatabaseFile(const std::filesystem::path& file, std::span<const Table> tables, Losses* losses = nullptr);

}  // namespace pelora
