#include "foundation/platform/device_helpers.h"

#include "engine/data/fields.h"
#include "platform/app_info.h"
#include "platform/device.h"

namespace pelora {

void AndroidUtil::CallJavaStaticMethod(const std::string& className, const std::string& method,
                                       const NativeArguments& args) {
    Service<NativeBridge>().CallStatic(className, method, args);
}

void ApplicationExt::OpenStore(std::string_view identifier) {
    if (identifier.empty()) identifier = Service<AppInfo>().bundleId;
    Service<AddressOpener>().Open(fmt::format("market://details?id={}", identifier));
}

void ApplicationExt::OpenStoreReview() {
    OpenStore();
}

void Clipboard::Copy(const std::string& text) {
    Service<SystemClipboard>().SetText(text);
}

std::string Clipboard::Paste() {
    return Service<SystemClipboard>().Text();
}

void LinkUrl::Open() const {
    Service<AddressOpener>().Open(url);
}

void LinkUrl::Fields(FieldList& f) {
    f("url", url);
}

}  // namespace pelora
