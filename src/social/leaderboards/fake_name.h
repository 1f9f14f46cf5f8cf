#pragma once

#include <string>
#include <vector>

/// Friendly display names for players who do not exist: ASCII, and 18 characters at most.
namespace pelora::FakeName {

/// 1,137 names in 1,138 entries: the first is there twice.
const std::vector<std::string>& nameList();

std::string RandomName();

}  // namespace pelora::FakeName
