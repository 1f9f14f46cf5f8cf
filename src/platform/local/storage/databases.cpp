/*
 * Lists the tables of the device's and the backend's databases and hands them to OpenDatabaseFile,
 * which makes, checks or salvages the file. The device's database adds a store of named values in
 * layers: KeptToken works through Secret and SetSecret, which unseal and seal, and these work
 * through ClientValue and SetClientValue, which touch the rows. What a salvage lost is learnt
 * once, while the object is being built.
 */
#include "platform/local/storage/databases.h"

#include "platform/encoding/crypto.h"
#include "platform/local/storage/database_file.h"

namespace pelora {
namespace {

// New tables go at the end: when a file's own list of tables is lost, salvage finds them by their order.
constexpr Table kDeviceTables[] = {
    {"entries", "name TEXT PRIMARY KEY, content BLOB NOT NULL", "name"},
    {"preferences", "key TEXT PRIMARY KEY, value NOT NULL"},
    {"client_values", "key TEXT PRIMARY KEY, value TEXT NOT NULL"},
    {"purchases", "paid INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, product TEXT NOT NULL"},
};

// Each definition is compared letter by letter with the one stored in the file, so even an added
// space makes existing files count as damaged.
constexpr Table kBackendTables[] = {
    {"accounts", "id TEXT PRIMARY KEY, display_name TEXT, photo_url TEXT, email TEXT, email_verified INTEGER"},
    {"identities",
     "provider TEXT, subject TEXT, account TEXT NOT NULL, display_name TEXT, photo_url TEXT, "
     "PRIMARY KEY (provider, subject)"},
    {"sign_ins", "token_hash TEXT PRIMARY KEY, account TEXT NOT NULL"},
    {"documents", "collection TEXT, id TEXT, fields TEXT NOT NULL, PRIMARY KEY (collection, id)"},
    {"timers", "account TEXT, key TEXT, id INTEGER, due REAL NOT NULL, PRIMARY KEY (account, key, id)"},
    {"refresh_tokens", "code_hash TEXT PRIMARY KEY, token_hash TEXT NOT NULL, revoked INTEGER NOT NULL"},
    {"short_links", "short_link TEXT PRIMARY KEY, link TEXT NOT NULL"},
    {"score_lists",
     "id INTEGER PRIMARY KEY, board TEXT NOT NULL, period TEXT NOT NULL, size INTEGER NOT NULL, "
     "UNIQUE (board, period)"},
    {"scores",
     "arrival INTEGER PRIMARY KEY, list INTEGER NOT NULL, player TEXT NOT NULL, sort_key INTEGER NOT NULL, "
     "UNIQUE (list, player), UNIQUE (list, sort_key, arrival)"},
    {"score_players", "board TEXT, player TEXT, name TEXT, metadata TEXT, PRIMARY KEY (board, player)"},
    {"score_games", "game TEXT PRIMARY KEY, app TEXT NOT NULL"},
    {"passwords", "account TEXT PRIMARY KEY, hash TEXT NOT NULL"},
    {"mail_codes",
     "account TEXT, kind INTEGER, code_hash TEXT NOT NULL, sent REAL NOT NULL, PRIMARY KEY (account, kind)"},
    {"provider_tokens",
     "token_hash TEXT PRIMARY KEY, provider TEXT NOT NULL, nonce TEXT NOT NULL, subject TEXT NOT NULL, "
     "display_name TEXT, email TEXT, photo_url TEXT"},
};

}  // namespace

DeviceDatabase::DeviceDatabase(const std::filesystem::path& file, std::string password)
    : DeviceDatabase(file, std::move(password), {}) {}

// The base is built first, so `losses` is already filled when the body runs. The temporary that
// the public constructor passes lives until this one ends.
DeviceDatabase::DeviceDatabase(const std::filesystem::path& file, std::string password, Losses&& losses)
    : Database(OpenDatabaseFile(file, kDeviceTables, &losses)), file_(file), password_(std::move(password)) {
    for (auto& [table, key] : losses.rows) {
        if (table == "entries") lostEntries_.push_back(std::move(key));
    }
    // Without a lost entry the name stays empty, even when a damaged file was kept.
    if (!lostEntries_.empty()) lostIn_ = losses.keptAs;
}

std::optional<std::string> DeviceDatabase::ClientValue(std::string_view key) {
    const auto row = First("SELECT value FROM client_values WHERE key = ?", key);
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

// The numbered parameters let the value be bound once and used by both the insert and the update.
void DeviceDatabase::SetClientValue(std::string_view key, std::string_view value) {
    Run("INSERT INTO client_values VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2", key, value);
}

// A missing value goes on to Unseal as an empty string, as does one that FromBase64 cannot turn
// into bytes, so there is one place that decides whether a secret exists.
std::optional<std::string> DeviceDatabase::Secret(std::string_view key) {
    return Crypto::Unseal(Crypto::FromBase64(ClientValue(key).value_or("")).value_or(""), password_);
}

// Sealed bytes are not text, and the column holds text, hence the Base64. Secret undoes the two
// steps in reverse order and needs the same password.
void DeviceDatabase::SetSecret(std::string_view key, std::string_view value) {
    SetClientValue(key, Crypto::ToBase64(Crypto::Seal(value, password_)));
}

// A token that can no longer be unsealed counts as absent, so a new one overwrites it even without
// `renew`. The new token is stored before it is returned.
std::string DeviceDatabase::KeptToken(std::string_view key, bool renew) {
    if (auto kept = Secret(key); kept && !renew) return std::move(*kept);
    const std::string token = Crypto::RandomToken();
    SetSecret(key, token);
    return token;
}

BackendDatabase::BackendDatabase(const std::filesystem::path& file)
    : Database(OpenDatabaseFile(file, kBackendTables)) {}

}  // namespace pelora
