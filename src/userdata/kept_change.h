#pragma once

#include "engine/data/json.h"

namespace pelora {

/// Makes the change from `before` to `after` again on `kept`, another state of the same value: what one action changed,
/// laid over what the device has kept. A number moves by the difference, so that coins granted beside other coins add
/// up; a record, and a list whose length stays, change member by member; any other value that changed is replaced. A
/// value that did not change keeps what `kept` has.
///
///     ReapplyChange(1000, 1005, 2005) == 2000
Json ReapplyChange(const Json& kept, const Json& before, const Json& after);

}  // namespace pelora
