#pragma once

#include <functional>
#include <vector>

#include "platform/save_store.h"

namespace pelora {

/// The save store of a game that is killed after some more writes: it passes that many to the device's store and fails
/// every one after them, as a dead program writes nothing, and from the kill on the cloud hears nothing either. A batch
/// that the kill cuts short is lost whole, as the database loses a transaction that never finished. A restart without
/// the quit save then shows what the kill left.
///
///     for (int writes = 0;; ++writes) {
///         const KilledSaveStore& store = KilledSaveStore::After(writes);
///         Claim();
///         CrashAndRestart();
///         // ... both or neither ...
///         if (store.Outlived()) break;
///     }
class KilledSaveStore : public SaveStore {
public:
    /// Takes the place of the current world's save store, until the next start.
    static KilledSaveStore& After(int writes);

    KilledSaveStore(SaveStore& device, int writes) : device_(device), writesLeft_(writes) {}

    /// Whether all the writes came before the kill.
    bool Outlived() const { return writesLeft_ >= 0; }

    bool Exists(std::string_view name) override { return device_.Exists(name); }
    void Save(std::string_view name, std::string_view content, std::string_view password) override;
    std::string Load(std::string_view name, std::string_view password) override { return device_.Load(name, password); }
    void Delete(std::string_view name) override;
    void Copy(std::string_view from, std::string_view to) override;
    void Together(const std::function<void()>& saves) override { device_.Together(saves); }
    std::string File() const override { return device_.File(); }

private:
    void Write();

    SaveStore& device_;
    int writesLeft_;
};

/// Does `act` once for each write that it makes, with the game killed after that many, and once to its end. `start`
/// sets the stage before each round, and `restart` boots the game again after the kill, without the quit save. Every
/// kill must leave either no change of `figures` or the whole change, and a kill after the last write the change that
/// the deed showed before it.
void ExpectWholeOrNothing(const std::function<void()>& start, const std::function<void()>& act,
                          const std::function<void()>& restart, const std::function<std::vector<double>()>& figures);

}  // namespace pelora
