#pragma once

#include <string>

#include "platform/local/recent.h"
#include "platform/local/storage/databases.h"

namespace pelora {

enum class MailKind { Verification, PasswordReset };

struct Mail {
    MailKind kind;
    std::string to;
    /// What the link in the message would carry.
    std::string code;
};

/// The e-mails of the embedded backend, which go no further than this. A message holds a secret and so stays in
/// memory; the database has only the hash of its code.
class Outbox {
public:
    static constexpr double kResetSeconds = 3600;

    explicit Outbox(BackendDatabase& backend) : backend_(backend) {}

    /// The code of an earlier message of this kind to this account stops working.
    void Send(MailKind kind, const std::string& userId, const std::string& address);

    /// Uses a code up, and gives the account that it was sent to. Fails for one that is unknown or has expired.
    std::string Redeem(MailKind kind, const std::string& code);

    const std::deque<Mail>& Sent() const { return sent_.Items(); }

private:
    BackendDatabase& backend_;
    Recent<Mail> sent_;
};

}  // namespace pelora
