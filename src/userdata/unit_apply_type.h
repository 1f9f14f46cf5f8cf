#pragma once

namespace pelora {

/// Handed from whoever changes an amount to the listeners, who choose by it how to show the change.
enum class UnitApplyType { Single, Bundle };

}  // namespace pelora
