#include "support/killed_save_store.h"

#include "engine/core/world.h"
#include "platform/service_error.h"

namespace pelora {

KilledSaveStore& KilledSaveStore::After(int writes) {
    SaveStore& device = Service<SaveStore>();
    return World::Current().Provide<SaveStore>(std::make_unique<KilledSaveStore>(device, writes));
}

void KilledSaveStore::Save(std::string_view name, std::string_view content, std::string_view password) {
    Write();
    device_.Save(name, content, password);
}

void KilledSaveStore::Delete(std::string_view name) {
    Write();
    device_.Delete(name);
}

void KilledSaveStore::Copy(std::string_view from, std::string_view to) {
    Write();
    device_.Copy(from, to);
}

void KilledSaveStore::Write() {
    if (--writesLeft_ < 0) throw ServiceError("the game was killed");
}

}  // namespace pelora
