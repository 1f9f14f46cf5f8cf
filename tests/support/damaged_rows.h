#pragma once

#include <filesystem>
#include <string_view>

namespace pelora {

/// Changes one byte of the length that the cell of a row of `entries` gives for its record, in the page of the file
/// that holds it, as a bad sector would. The row is the one named `entry`; the database then finds its page damaged,
/// and the rest of the file is sound. The file must be closed, with no log beside it.
void DamageRowLength(const std::filesystem::path& file, std::string_view entry);

}  // namespace pelora
