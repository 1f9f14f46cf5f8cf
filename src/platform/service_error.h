#pragma once

#include <stdexcept>
#include <string>

namespace pelora {

/// How every outside service fails. The code is the service's own; 0 says that none is known.
class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}

    int Code() const { return code_; }

private:
    int code_;
};

}  // namespace pelora
