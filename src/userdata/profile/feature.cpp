/*
 * Saves just the id and the lock of a feature and looks its name up in the game definition, so one
 * that has left the definition prints as empty text.
 */
#include "userdata/profile/feature.h"

#include "userdata/profile/user_data.h"

namespace pelora {

void Feature::Fields(FieldList& f) {
    f("id", id_);
    f("locked", locked_);
}

std::string Feature::ToString() const {
    const FeatureConfig* config = Config();
    return config ? config->name : "";
}

void Feature::Unlock() {
    locked_ = false;
    UserData::Ins().DirtyAndNotify({ToString()});
}

}  // namespace pelora
