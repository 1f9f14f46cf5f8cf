/*
 * Issues mailed codes and redeems them against `mail_codes`, where the fingerprint of a code is
 * the key that both steps share.
 */
#include "platform/local/sign_in/outbox.h"

#include "engine/data/calendar.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/encoding/crypto.h"

namespace pelora {
namespace {

double Now() {
    return Calendar::Ins().UtcNow().UnixSeconds();
}

}  // namespace

void Outbox::Send(MailKind kind, const std::string& userId, const std::string& address) {
    const std::string code = Crypto::RandomToken();
    backend_.Run("INSERT OR REPLACE INTO mail_codes VALUES (?, ?, ?, ?)", userId, static_cast<int>(kind),
                 Crypto::Fingerprint(code), Now());
    sent_.Add({kind, address, code});
}

std::string Outbox::Redeem(MailKind kind, const std::string& code) {
    // Finding and deleting are one statement, so a code cannot be redeemed twice. The deletion
    // comes before the age check.
    const auto row = backend_.First("DELETE FROM mail_codes WHERE kind = ? AND code_hash = ? RETURNING account, sent",
                                    static_cast<int>(kind), Crypto::Fingerprint(code));
    // A reset code sent at 1000 still works at 4600 but not at 4601; verification codes have no
    // age limit.
    if (!row || (kind == MailKind::PasswordReset && Now() - row->Real(1) > kResetSeconds)) {
        throw ServiceError("This code is not valid", AuthError::kInvalidCredential);
    }
    return row->Text(0);
}

}  // namespace pelora
