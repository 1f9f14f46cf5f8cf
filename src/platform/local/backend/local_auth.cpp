#include "platform/local/backend/local_auth.h"

#include "platform/crypto.h"
#include "platform/local/faults.h"

namespace pelora {
namespace {

constexpr std::string_view kTokenKey = "sign_in_token";
constexpr std::size_t kUserIdLength = 28;

}  // namespace

std::optional<CloudUser> LocalAuth::CurrentUser() {
    const std::optional<std::string> userId = SignedInId();
    return userId ? FindUser(*userId) : std::nullopt;
}

Task<CloudUser> LocalAuth::SignInAnonymously() {
    return Faults::Ins().Serve("cloud.auth.signIn", [this] {
        if (const auto user = CurrentUser(); user && user->IsAnonymous()) return *user;
        const std::string userId = Crypto::RandomToken(kUserIdLength);
        backend_.Run("INSERT INTO accounts (id) VALUES (?)", userId);
        return Admit(userId);
    });
}

void LocalAuth::SignOut() {
    backend_.Run("DELETE FROM sign_ins WHERE token_hash = ?", Crypto::Fingerprint(Token()));
}

Task<std::string> LocalAuth::IdentityToken(bool forceRefresh) {
    return Faults::Ins().Serve("cloud.auth.token", [this, forceRefresh] {
        const std::string userId = CallerId();
        if (forceRefresh) Admit(userId);
        return Token();
    });
}

std::string LocalAuth::CallerId() {
    std::optional<std::string> userId = SignedInId();
    if (!userId) throw ServiceError("Nobody is signed in");
    return std::move(*userId);
}

CloudUser LocalAuth::Admit(const std::string& userId) {
    std::optional<CloudUser> user = FindUser(userId);
    if (!user) throw ServiceError("There is no such account");

    // The old token goes last, so that a failure half-way never locks a player out of an anonymous account.
    const std::string oldToken = Token();
    const std::string token = Crypto::RandomToken();
    backend_.Run("INSERT INTO sign_ins VALUES (?, ?)", Crypto::Fingerprint(token), userId);
    device_.SetClientValue(kTokenKey, token);
    backend_.Run("DELETE FROM sign_ins WHERE token_hash = ?", Crypto::Fingerprint(oldToken));
    return std::move(*user);
}

std::string LocalAuth::Token() {
    return device_.ClientValue(kTokenKey).value_or("");
}

std::optional<std::string> LocalAuth::SignedInId() {
    const auto row = backend_.First("SELECT account FROM sign_ins WHERE token_hash = ?", Crypto::Fingerprint(Token()));
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

std::optional<CloudUser> LocalAuth::FindUser(const std::string& userId) {
    const auto account =
        backend_.First("SELECT display_name, photo_url, email, email_verified FROM accounts WHERE id = ?", userId);
    if (!account) return std::nullopt;
    CloudUser user{userId, account->Text(0), account->Text(1), account->Text(2), account->Int(3) != 0};
    for (const ResultRow& identity : backend_.Query(
             "SELECT provider, display_name, photo_url FROM identities WHERE account = ? ORDER BY rowid", userId)) {
        user.providers.push_back({identity.Text(0), identity.Text(1), identity.Text(2)});
    }
    return user;
}

}  // namespace pelora
