#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelora {

/// Named entries on the device, each encoded with a password; an entry that needs none takes the empty one.
/// Every operation is done when it returns, and fails with a `ServiceError`.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    virtual bool Exists(std::string_view name) = 0;

    /// Replaces the whole entry. When it fails, the old entry is still there.
    virtual void Save(std::string_view name, std::string_view content, std::string_view password) = 0;

    /// Fails when the entry is missing or damaged, or was saved with another password.
    virtual std::string Load(std::string_view name, std::string_view password) = 0;

    virtual void Delete(std::string_view name) = 0;

    /// Copies an entry as it is stored, readable or not.
    virtual void Copy(std::string_view from, std::string_view to) = 0;

    /// Runs `saves`, calls of `Save`, so that all of them are kept or, when one fails or the program dies meanwhile,
    /// none. A store that cannot promise that runs them one after another. They do not nest.
    virtual void Together(const std::function<void()>& saves) { saves(); }

    /// The name of the file in the data folder that holds the entries, for the player to find them by.
    virtual std::string File() const = 0;

    /// Entries that the store held and could not read when it mended its damaged file at opening.
    struct Lost {
        std::vector<std::string> entries;
        /// The name of the damaged file in the data folder, which keeps what was left of them.
        std::string keptIn;
    };
    /// Whoever reads the entries tells the player of these.
    virtual Lost LostEntries() const { return {}; }
};

}  // namespace pelora
