#include "platform/cloud/document_store.h"

#include <fmt/format.h>

#include "platform/service_error.h"

namespace pelora {

void FieldUpdate::ApplyTo(Json& fields) const {
    Json* place = &fields;
    for (std::size_t start = 0; start <= path.size();) {
        const std::string name = path.substr(start, path.find('.', start) - start);
        if (name.empty()) throw ServiceError(fmt::format("\"{}\" names no field", path));
        if (!place->IsObject()) *place = Json::Object();
        place = &(*place)[name];
        start += name.size() + 1;
    }
    *place = value;
}

}  // namespace pelora
