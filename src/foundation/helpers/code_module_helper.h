#pragma once

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace pelora {

/// The classes that content and saves may name, such as kinds of item. Each is registered with the base class under
/// which it is asked for.
class CodeModule {
public:
    static constexpr std::string_view kFullName = "HalfDozen";

    template <class Base, std::derived_from<Base> T = Base>
    void Register(std::string className) {
        creators_[std::move(className)] = Creator<Base>([] { return std::unique_ptr<Base>(std::make_unique<T>()); });
    }

    /// Null for an unknown name; throws `std::bad_cast` for a class that was registered with another base.
    template <class Base>
    std::unique_ptr<Base> Create(std::string_view className) const {
        const auto found = creators_.find(className);
        return found == creators_.end() ? nullptr : std::any_cast<Creator<Base>>(found->second)();
    }

private:
    template <class Base>
    using Creator = std::unique_ptr<Base> (*)();

    std::map<std::string, std::any, std::less<>> creators_;
};

namespace CodeModuleHelper {

inline CodeModule& GameModule() {
    return World::Current().State<CodeModule>();
}

/// The module whose full name contains `name`. The game is built as one module.
inline CodeModule* FindModule(std::string_view name) {
    return CodeModule::kFullName.find(name) == std::string_view::npos ? nullptr : &GameModule();
}

template <class T>
std::unique_ptr<T> CreateInstance(std::string_view className) {
    return GameModule().Create<T>(className);
}

}  // namespace CodeModuleHelper
}  // namespace pelora
