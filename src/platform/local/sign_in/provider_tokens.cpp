/*
 * Trades a person's account for a random token and back, through a `provider_tokens` row found by
 * the token's fingerprint.
 */
#include "platform/local/sign_in/provider_tokens.h"

#include "platform/encoding/crypto.h"

namespace pelora {

std::string ProviderTokens::Issue(const std::string& providerId, const ProviderAccount& account,
                                  const std::string& nonce) {
    const std::string token = Crypto::RandomToken();
    backend_.Run("INSERT INTO provider_tokens VALUES (?, ?, ?, ?, ?, ?, ?)", Crypto::Fingerprint(token), providerId,
                 nonce, account.subject, account.displayName, account.email, account.photoUrl);
    return token;
}

ProviderAccount ProviderTokens::Redeem(const AuthCredential& credential) {
    // A wrong provider or nonce matches no row, so the token stays redeemable. A hashed nonce
    // given to `Issue` has to be in the form that `ToHex` makes of a SHA-256.
    const auto row = backend_.First(
        "DELETE FROM provider_tokens WHERE token_hash = ? AND provider = ? AND nonce IN ('', ?) "
        "RETURNING subject, display_name, email, photo_url",
        Crypto::Fingerprint(credential.secret), credential.providerId,
        Crypto::ToHex(Crypto::Sha256(credential.rawNonce)));
    if (!row) throw ServiceError("The provider does not know this credential", AuthError::kInvalidCredential);
    // The columns follow the order of `RETURNING`, which is also the field order of
    // `ProviderAccount`.
    return {row->Text(0), row->Text(1), row->Text(2), row->Text(3)};
}

}  // namespace pelora
