#include "driver/samples/samples.h"

namespace pelora {

void RegisterSamples() {}

}  // namespace pelora
