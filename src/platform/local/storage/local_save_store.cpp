/*
 * Keeps each save entry as one sealed row. Save seals and Load unseals, while Read and Write below
 * them move the sealed bytes without knowing the password. Faults is asked before the database is
 * touched, so a failure raised there leaves the row as it was.
 */
#include "platform/local/storage/local_save_store.h"

#include <fmt/format.h>

#include "platform/encoding/crypto.h"
#include "platform/local/faults.h"

namespace pelora {

bool LocalSaveStore::Exists(std::string_view name) {
    return database_.First("SELECT 1 FROM entries WHERE name = ?", name).has_value();
}

void LocalSaveStore::Save(std::string_view name, std::string_view content, std::string_view password) {
    Write(name, Crypto::Seal(content, password));
}

std::string LocalSaveStore::Load(std::string_view name, std::string_view password) {
    Faults::Ins().Check("save.read");
    std::optional<std::string> content = Crypto::Unseal(Read(name), password);
    if (!content) throw ServiceError(fmt::format("The entry {} is damaged or has another password", name));
    return std::move(*content);
}

// Deleting a name that has no row is not an error, unlike loading or copying it.
void LocalSaveStore::Delete(std::string_view name) {
    Faults::Ins().Check("save.write");
    database_.Run("DELETE FROM entries WHERE name = ?", name);
}

// The bytes are copied still sealed, so the copy opens with the password of its source. An
// existing target is overwritten.
void LocalSaveStore::Copy(std::string_view from, std::string_view to) {
    Write(to, Read(from));
}

void LocalSaveStore::Together(const std::function<void()>& saves) {
    database_.Transaction(saves);
}

std::string LocalSaveStore::Read(std::string_view name) {
    const auto row = database_.First("SELECT content FROM entries WHERE name = ?", name);
    if (!row) throw ServiceError(fmt::format("There is no entry {}", name));
    return row->Text(0);
}

void LocalSaveStore::Write(std::string_view name, std::string sealed) {
    Faults::Ins().Check("save.write");
    database_.Run("INSERT INTO entries VALUES (?1, ?2) ON CONFLICT DO UPDATE SET content = ?2", name,
                  Blob{std::move(sealed)});
}

}  // namespace pelora
