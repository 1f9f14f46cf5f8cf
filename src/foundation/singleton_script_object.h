#pragma once

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/data/content.h"
#include "engine/data/fields.h"

namespace pelora {

/// The base of a configuration asset: a record that is read from "GameAssets/<TypeName>.json" when it is first asked
/// for and kept for the whole run. Reading is strict, and a fault throws an error that names the file and the key.
template <class T>
class SingletonScriptObject {
public:
    virtual ~SingletonScriptObject() = default;

    /// Throws `ContentError` when there is no such file.
    static T& Ins() {
        if (T* asset = TryIns()) return *asset;
        throw ContentError(FileName() + ": there is no such file", FileName(), ContentError::Fault::Missing);
    }

    /// Null when there is no such file; the next call looks again.
    static T* TryIns() {
        if (!Instance()) Reload();
        return Instance();
    }

    /// Reads the file again. The asset that is replaced stays alive for those who still point into it.
    static void Reload() {
        const std::string file = FileName();
        if (!Content::Ins().Exists(file)) {
            Instance() = nullptr;
            return;
        }
        auto asset = std::make_unique<T>();
        ReadJson(Content::Ins().ReadJson(file), *asset, JsonForm::Content, file);
        Instance() = &World::Current().Provide<T>(std::move(asset));
        CallInitMethod();
    }

    static std::string FileName() {
        const std::string type = pelora::TypeName(typeid(T));
        return "GameAssets/" + type.substr(type.rfind(':') + 1) + ".json";
    }

protected:
    /// Runs once after each load, when `Ins` already answers with this asset: seeds entries and builds lookups.
    virtual void Init() {}

private:
    struct Slot {
        T* instance = nullptr;
    };

    static T*& Instance() { return World::Current().State<Slot>().instance; }
    static void CallInitMethod() { static_cast<SingletonScriptObject*>(Instance())->Init(); }
};

}  // namespace pelora
