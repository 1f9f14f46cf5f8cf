#pragma once

#include <optional>
#include <string>

#include "foundation/singleton_mono.h"

namespace pelora {

/// Asks the device's consent class what the player allows, and hands the answer to the cloud's start-up.
class ConsentInfoUpdator : public SingletonMono<ConsentInfoUpdator> {
public:
    /// One character for each purpose, from purpose 1 on; '1' grants it.
    struct PurposeConsents {
        std::string purposeConsentsText;

        bool Valid() const { return !purposeConsentsText.empty(); }
        bool CheckAt(int id) const {
            return id >= 1 && id <= std::ssize(purposeConsentsText) && purposeConsentsText[id - 1] == '1';
        }
    };

    static constexpr char kAndroidClassName[] = "rir.azivivi.ConsentInfoUpdator";

    /// Raised for every answer, even an empty one.
    static Event<>& OnUpdateCompleted();
    /// The last answer.
    static const std::optional<PurposeConsents>& PurposeConsentsResult();

    void UpdateConsentInfo();

    void OnCreate() override;

private:
    void OnCompleted(std::string text);
};

}  // namespace pelora
