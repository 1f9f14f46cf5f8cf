/*
 * Keeps accounts, identities, password hashes and sign-ins as rows of the backend's database, and
 * tells who is calling by hashing the token that the device stores. Signing in with a credential
 * runs from `Prove`, which turns it into a provider's subject, through `OwnerOf`, which finds the
 * account, to `Admit`, which gives the device a new token. Calls that act on a given user go
 * through `RequireCaller` first, so they work only for the account signed in here. Rows that
 * belong together are written in one transaction, and the asynchronous calls run inside
 * `Faults::Serve` under their own names.
 */
#include "platform/local/backend/local_auth.h"

#include <algorithm>
#include <cctype>

#include "platform/encoding/crypto.h"
#include "platform/local/faults.h"

namespace pelora {
namespace {

// `Admit` stores the token under this name and `Token` reads it back. Under another name, a device
// would no longer find the token it already holds, and its player would be signed out.
constexpr std::string_view kTokenKey = "sign_in_token";
constexpr std::size_t kUserIdLength = 28;

/// One mailbox is one account, however it is capitalised.
std::string Normalized(std::string email) {
    // `std::tolower` is undefined for negative values, which a plain `char` can hold for bytes
    // outside ASCII, hence the `unsigned char`. "A@B" and "a@b" both become "a@b", the form in
    // which password subjects are stored and looked up.
    std::ranges::transform(email, email.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return email;
}

std::string HashOfNewPassword(const std::string& password) {
    // The length counts bytes, so a letter that takes two bytes in UTF-8 counts as two.
    if (password.size() < CloudAuth::kShortestPassword) {
        throw ServiceError("The password is too short", AuthError::kWeakPassword);
    }
    return Crypto::HashPassword(password);
}

}  // namespace

// Null both when nobody is signed in and when the sign-in points to an account that cannot be
// found.
std::optional<CloudUser> LocalAuth::CurrentUser() {
    const std::optional<std::string> userId = SignedInId();
    return userId ? FindUser(*userId) : std::nullopt;
}

Task<CloudUser> LocalAuth::SignInAnonymously() {
    return Faults::Ins().Serve("cloud.auth.signIn", [this] {
        // An anonymous player who calls again keeps the same account and token. Anyone else gets a
        // new account, and `Admit` then ends the sign-in that this device had before.
        if (const auto user = CurrentUser(); user && user->IsAnonymous()) return *user;
        return Admit(NewAccount());
    });
}

Task<CloudUser> LocalAuth::SignIn(AuthCredential credential) {
    return Faults::Ins().Serve("cloud.auth.signIn", [this, credential] {
        const ProviderAccount identity = Prove(credential);
        std::optional<std::string> userId = OwnerOf(credential.providerId, identity.subject);
        // Only other providers can get here without an owner: for a password, `Prove` has already
        // found the identity row. Account and identity are written together, since an account
        // without its identity could not be found at the next sign-in.
        if (!userId) {
            backend_.Transaction([&] {
                userId = NewAccount();
                AddIdentity(*userId, credential.providerId, identity);
            });
        }
        return Admit(*userId);
    });
}

void LocalAuth::SignOut() {
    // Only this device's sign-in ends; the account's other ones stay. The token remains on the
    // device, but `SignedInId` no longer finds a row for it.
    backend_.Run("DELETE FROM sign_ins WHERE token_hash = ?", Crypto::Fingerprint(Token()));
}

Task<CloudUser> LocalAuth::CreateUser(std::string email, std::string password) {
    return Faults::Ins().Serve("cloud.auth.create", [this, email = Normalized(email), password] {
        // Asks for exactly one "@", with something on both sides: "a@b" passes, while "@b", "a@"
        // and "a@b@c" are refused.
        if (std::ranges::count(email, '@') != 1 || email.starts_with('@') || email.ends_with('@')) {
            throw ServiceError("That is not an e-mail address", AuthError::kInvalidEmail);
        }
        // Hashed before the transaction, so a password that is too short is refused before any row
        // is written.
        const std::string hash = HashOfNewPassword(password);
        std::string userId;
        // An address already in use shows only in `AddIdentity`, after the account row has been
        // inserted. The transaction takes that row back.
        backend_.Transaction([&] {
            userId = NewAccount();
            AddIdentity(userId, ProviderId::kPassword, {.subject = email, .email = email});
            SetPassword(userId, hash);
        });
        return Admit(userId);
    });
}

Task<void> LocalAuth::SendPasswordReset(std::string email) {
    return Faults::Ins().Serve("cloud.auth.sendReset", [this, email = Normalized(email)] {
        // Looks for a password identity, not for the account's address. An account that knows this
        // address only through another provider counts as not found, because it has no password to
        // reset.
        const std::optional<std::string> userId = OwnerOf(ProviderId::kPassword, email);
        if (!userId) throw ServiceError("No account has this address", AuthError::kUserNotFound);
        outbox_.Send(MailKind::PasswordReset, *userId, email);
    });
}

Task<std::vector<std::string>> LocalAuth::FetchProviders(std::string email) {
    return Faults::Ins().Serve("cloud.auth.providers", [this, email = Normalized(email)] {
        std::vector<std::string> providers;
        // Goes by the address on the accounts, which several of them can share; DISTINCT names a
        // provider once even then. An unknown address gives an empty list, not an error.
        for (const ResultRow& row : backend_.Query(
                 "SELECT DISTINCT provider FROM identities JOIN accounts ON id = account WHERE email = ? ORDER BY 1",
                 email)) {
            providers.push_back(row.Text(0));
        }
        return providers;
    });
}

Task<void> LocalAuth::SendEmailVerification(std::string userId) {
    return Faults::Ins().Serve("cloud.auth.sendVerification", [this, userId] {
        const CloudUser user = RequireCaller(userId);
        if (user.email.empty()) throw ServiceError("The account has no e-mail address", AuthError::kInvalidEmail);
        outbox_.Send(MailKind::Verification, userId, user.email);
    });
}

Task<void> LocalAuth::Reauthenticate(std::string userId, AuthCredential credential) {
    return Faults::Ins().Serve("cloud.auth.reauthenticate", [=, this] {
        RequireCaller(userId);
        // Changes nothing and admits nobody: it only checks that the credential leads to this very
        // account. A subject without an owner is null, which differs from `userId` too, so it
        // fails in the same way.
        if (OwnerOf(credential.providerId, Prove(credential).subject) != userId) {
            throw ServiceError("The credential is another account's", AuthError::kUserMismatch);
        }
    });
}

Task<void> LocalAuth::UpdatePassword(std::string userId, std::string password) {
    return Faults::Ins().Serve("cloud.auth.password", [=, this] {
        if (OwnerOf(ProviderId::kPassword, RequireCaller(userId).email) != userId) {
            throw ServiceError("The account does not sign in with a password", AuthError::kUserNotFound);
        }
        const std::string hash = HashOfNewPassword(password);
        backend_.Transaction([&] {
            SetPassword(userId, hash);
            // Ends the account's other sign-ins but spares the one that made this call, so the
            // player stays signed in here. `ResetPassword` spares none.
            backend_.Run("DELETE FROM sign_ins WHERE account = ? AND token_hash != ?", userId,
                         Crypto::Fingerprint(Token()));
        });
    });
}

Task<void> LocalAuth::UpdateProfile(std::string userId, std::string displayName, std::string photoUrl) {
    return Faults::Ins().Serve("cloud.auth.profile", [=, this] {
        RequireCaller(userId);
        // Both columns are written each time, so a caller that changes one has to pass the present
        // value of the other.
        backend_.Run("UPDATE accounts SET display_name = ?, photo_url = ? WHERE id = ?", displayName, photoUrl, userId);
    });
}

Task<CloudUser> LocalAuth::Link(std::string userId, AuthCredential credential) {
    return Faults::Ins().Serve("cloud.auth.link", [=, this] {
        RequireCaller(userId);
        const ProviderAccount identity = Prove(credential);
        backend_.Transaction([&] { AddIdentity(userId, credential.providerId, identity); });
        // Reads the user again, so that the result includes the identity just added.
        return RequireCaller(userId);
    });
}

Task<std::string> LocalAuth::IdentityToken(bool forceRefresh) {
    return Faults::Ins().Serve("cloud.auth.token", [this, forceRefresh] {
        const std::string userId = CallerId();
        // `Admit` replaces the device's token and retires the old one, so the `Token()` below
        // already reads the new one. Without a refresh, the token from the last sign-in is
        // returned as it is.
        if (forceRefresh) Admit(userId);
        return Token();
    });
}

// `LocalDocuments` also relies on this to decide whose documents a call may touch.
std::string LocalAuth::CallerId() {
    std::optional<std::string> userId = SignedInId();
    if (!userId) throw ServiceError("Nobody is signed in", AuthError::kNotSignedIn);
    return std::move(*userId);
}

CloudUser LocalAuth::Admit(const std::string& userId) {
    std::optional<CloudUser> user = FindUser(userId);
    if (!user) throw ServiceError("There is no such account", AuthError::kUserNotFound);

    // The old token goes last, so that a failure half-way never locks a player out of an anonymous account.
    const std::string oldToken = Token();
    // The token itself goes to the device alone; the backend gets its fingerprint. If storing it
    // on the device fails, the device still holds the old token, whose row has not been deleted
    // yet.
    const std::string token = Crypto::RandomToken();
    backend_.Run("INSERT INTO sign_ins VALUES (?, ?)", Crypto::Fingerprint(token), userId);
    device_.SetSecret(kTokenKey, token);
    backend_.Run("DELETE FROM sign_ins WHERE token_hash = ?", Crypto::Fingerprint(oldToken));
    return std::move(*user);
}

void LocalAuth::VerifyEmail(const std::string& code) {
    backend_.Transaction([&] { MarkVerified(outbox_.Redeem(MailKind::Verification, code)); });
}

void LocalAuth::ResetPassword(const std::string& code, const std::string& password) {
    // Comes before the code is redeemed, so a password that is too short does not cost the player
    // the code.
    const std::string hash = HashOfNewPassword(password);
    backend_.Transaction([&] {
        const std::string userId = outbox_.Redeem(MailKind::PasswordReset, code);
        SetPassword(userId, hash);
        MarkVerified(userId);
        backend_.Run("DELETE FROM sign_ins WHERE account = ?", userId);
    });
}

ProviderAccount LocalAuth::Prove(const AuthCredential& credential) {
    if (credential.providerId != ProviderId::kPassword) return tokens_.Redeem(credential);

    const std::string email = Normalized(credential.email);
    const auto stored =
        backend_.First("SELECT hash FROM passwords JOIN identities USING (account) WHERE provider = ? AND subject = ?",
                       credential.providerId, email);
    // An unknown address and a wrong password give the same error, so the answer does not tell
    // which of the two was wrong.
    if (!stored || !Crypto::PasswordMatches(stored->Text(0), credential.secret)) {
        throw ServiceError("The e-mail address or the password is wrong", AuthError::kInvalidCredential);
    }
    return {.subject = email, .email = email};
}

std::optional<std::string> LocalAuth::OwnerOf(const std::string& providerId, const std::string& subject) {
    const auto row =
        backend_.First("SELECT account FROM identities WHERE provider = ? AND subject = ?", providerId, subject);
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

std::string LocalAuth::NewAccount() {
    const std::string userId = Crypto::RandomToken(kUserIdLength);
    // Only the id is given. `AddIdentity` depends on the address being null until an identity
    // brings one.
    backend_.Run("INSERT INTO accounts (id) VALUES (?)", userId);
    return userId;
}

void LocalAuth::AddIdentity(const std::string& userId, const std::string& providerId, const ProviderAccount& identity) {
    // Keeps two rules at once: a provider's subject belongs to one account, and an account has at
    // most one identity of each provider. Adding an identity that the account already has is
    // therefore an error as well. Callers run this in a transaction, so that a refusal undoes what
    // they wrote before it.
    if (backend_.First("SELECT 1 FROM identities WHERE provider = ? AND (subject = ? OR account = ?)", providerId,
                       identity.subject, userId)) {
        throw ServiceError("This way to sign in is in use already", AuthError::kAlreadyInUse);
    }
    backend_.Run("INSERT INTO identities VALUES (?, ?, ?, ?, ?)", providerId, identity.subject, userId,
                 identity.displayName, identity.photoUrl);
    if (identity.email.empty()) return;
    // A provider has checked the address that it tells; one that the player typed is yet to be verified.
    backend_.Run("UPDATE accounts SET email = ?, email_verified = ? WHERE id = ? AND email IS NULL",
                 Normalized(identity.email), providerId != ProviderId::kPassword, userId);
}

void LocalAuth::SetPassword(const std::string& userId, const std::string& hash) {
    // Serves the first password as well as a change, since a row that is there already is
    // replaced.
    backend_.Run("INSERT OR REPLACE INTO passwords VALUES (?, ?)", userId, hash);
}

void LocalAuth::MarkVerified(const std::string& userId) {
    backend_.Run("UPDATE accounts SET email_verified = TRUE WHERE id = ?", userId);
}

// Fails with `kNotSignedIn` when there is no sign-in, and with `kUserMismatch` when it is another
// account's, as when a call still names the user from before a new sign-in.
CloudUser LocalAuth::RequireCaller(const std::string& userId) {
    const std::optional<CloudUser> user = FindUser(CallerId());
    if (!user || user->userId != userId) throw ServiceError("Someone else is signed in", AuthError::kUserMismatch);
    return *user;
}

std::string LocalAuth::Token() {
    return device_.Secret(kTokenKey).value_or("");
}

std::optional<std::string> LocalAuth::SignedInId() {
    // The backend stores no token, so the lookup has to hash the device's token just as `Admit`
    // did when it wrote the row.
    const auto row = backend_.First("SELECT account FROM sign_ins WHERE token_hash = ?", Crypto::Fingerprint(Token()));
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

std::optional<CloudUser> LocalAuth::FindUser(const std::string& userId) {
    const auto account =
        backend_.First("SELECT display_name, photo_url, email, email_verified FROM accounts WHERE id = ?", userId);
    if (!account) return std::nullopt;
    CloudUser user{userId, account->Text(0), account->Text(1), account->Text(2), account->Int(3) != 0};
    // Ordered by rowid, so the providers come in the order in which they were added to the
    // account.
    for (const ResultRow& identity : backend_.Query(
             "SELECT provider, display_name, photo_url FROM identities WHERE account = ? ORDER BY rowid", userId)) {
        user.providers.push_back({identity.Text(0), identity.Text(1), identity.Text(2)});
    }
    return user;
}

}  // namespace pelora
