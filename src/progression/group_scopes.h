#pragma once

#include <string>

namespace pelora {

/// The scope under which a store tells of a change to one of its records or groups.
inline std::string IdScope(int id) {
    return std::to_string(id);
}

/// The scope under which a store tells that a group holds other records than before.
inline std::string RefreshScope(int groupId) {
    return "Refresh" + IdScope(groupId);
}

}  // namespace pelora
