#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/world.h"

namespace pelora {

/// The values for a text's named parameters: `{"count", "3"}` fills in "{count}".
using TermParameters = std::map<std::string, std::string, std::less<>>;

struct TranslateOptions {
    bool fixForRtl = true;
    /// The current language when empty.
    std::string language;
    TermParameters parameters;
};

/// The game's texts in each language. A language is the file `texts/<language>.json`, an object of terms and their
/// texts. A term that a language lacks is taken from the default language.
class Localization : public PerWorld<Localization> {
public:
    static constexpr std::string_view kDefaultLanguage = "English";

    std::vector<std::string> Languages() const;
    /// Returns false, and changes nothing, when there is no such language.
    bool SetLanguage(const std::string& language);

    /// Nothing when the term has no text, or an empty one.
    std::optional<std::string> Translate(std::string_view term, const TranslateOptions& options = {});

    Event<> onLanguageChanged;

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    const Terms& TermsOf(std::string_view language);

    std::string language_{kDefaultLanguage};
    std::map<std::string, Terms, std::less<>> languages_;
};

/// Replaces each "{name}" that has a value. What is filled in is not searched again.
std::string FillParameters(std::string_view text, const TermParameters& parameters);

/// Puts each line of a right-to-left text in the order in which a label draws it, left to right, and joins Arabic
/// letters. Numbers keep their direction, and a text with no right-to-left letter comes back unchanged.
std::string FixRightToLeft(std::string_view text);

/// Keeps the label on its node showing a term in the current language. A term with no translation is shown as it is.
class LocalizedLabel : public Component {
public:
    explicit LocalizedLabel(std::string term = {}) : term_(std::move(term)) {}

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    void SetParameter(const std::string& name, std::string value);

    void OnCreate() override;

private:
    void Refresh();

    std::string term_;
    TermParameters parameters_;
};

}  // namespace pelora
