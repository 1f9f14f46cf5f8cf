/*
 * Declares the store of save entries, which holds no entries itself and passes each call on to the
 * device's database.
 */
#pragma once

#include "platform/local/storage/databases.h"
#include "platform/save_store.h"

namespace pelora {

/// Save entries as sealed rows of the device's database. Calls: "save.read", "save.write".
class LocalSaveStore : public SaveStore {
public:
    using Interface = SaveStore;

    // Just a reference is kept, so the database must outlive the store.
    explicit LocalSaveStore(DeviceDatabase& database) : database_(database) {}

    bool Exists(std::string_view name) override;
    void Save(std::string_view name, std::string_view content, std::string_view password) override;
    std::string Load(std::string_view name, std::string_view password) override;
    void Delete(std::string_view name) override;
    void Copy(std::string_view from, std::string_view to) override;
    /// In one transaction of the database.
    void Together(const std::function<void()>& saves) override;
    std::string File() const override { return database_.File().filename().string(); }
    // The list was fixed when the database was opened; saving an entry again does not take it off.
    Lost LostEntries() const override { return {database_.LostEntries(), database_.LostIn()}; }

private:
    std::string Read(std::string_view name);
    // Takes content that is already sealed: plain text written here would not pass the Unseal in
    // Load.
    void Write(std::string_view name, std::string sealed);

    DeviceDatabase& database_;
};

}  // namespace pelora
