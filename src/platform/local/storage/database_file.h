#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "platform/local/storage/database.h"

namespace pelora {

/// One table of a database file. Each has a primary key, by which salvaged rows are told apart.
/// A file whose table has other columns counts as damaged, so a released table is never edited: add a new one.
struct Table {
    std::string_view name;
    std::string_view columns;
};

/// Opens a database file, making it and its tables as needed. It always gives a database that works:
///  - a damaged file is kept beside the new one as `NAME.damaged-N`, and every row that can still be read is taken
///  over;
///  - when the disk refuses, the file is left alone and the database lives in memory for this run.
/// Either case is reported in one line.
Database OpenDatabaseFile(const std::filesystem::path& file, std::span<const Table> tables);

}  // namespace pelora
