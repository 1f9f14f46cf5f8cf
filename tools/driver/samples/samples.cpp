#include "driver/samples/samples.h"

#include "driver/samples/ads_sample.h"
#include "driver/samples/toolkit_sample.h"

namespace pelora {

void RegisterSamples() {
    AddToolkitSample();
    AddAdsSample();
}

}  // namespace pelora
