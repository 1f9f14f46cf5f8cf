#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/world.h"
#include "platform/native_bridge.h"

namespace pelora {

class FieldList;

/// Static calls into the device's native classes. Their failures reach the caller.
namespace AndroidUtil {

void CallJavaStaticMethod(const std::string& className, const std::string& method, const NativeArguments& args = {});

/// Throws when the result is not a T.
template <class T>
T CallJavaStaticMethod(const std::string& className, const std::string& method, const NativeArguments& args = {}) {
    return std::get<T>(Service<NativeBridge>().CallStatic(className, method, args));
}

}  // namespace AndroidUtil

namespace ApplicationExt {

/// Opens the store page of an application; without an identifier, of this one.
void OpenStore(std::string_view identifier = {});
void OpenStoreReview();

}  // namespace ApplicationExt

namespace Clipboard {

void Copy(const std::string& text);
std::string Paste();

}  // namespace Clipboard

/// A web address that is opened on request.
struct LinkUrl {
    std::string url;

    void Open() const;
    void Fields(FieldList& f);
};

}  // namespace pelora
