/*
 * Looks up texts by term in a JSON file for each language, fills in their parameters and reorders
 * right-to-left lines for drawing. Translate gets its terms from TermsOf, which keeps each
 * language after its first use, then runs FillParameters and last FixRightToLeft, so that
 * filled-in values are reordered with the text around them. SetLanguage raises onLanguageChanged,
 * and each LocalizedLabel that subscribed in OnCreate then translates its term again.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <ranges>

#include <fribidi.h>

#include "engine/core/node.h"
#include "engine/data/content.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

namespace pelora {
namespace {

std::string FileOf(std::string_view language) {
    return "texts/" + std::string(language) + ".json";
}

bool IsRightToLeft(char32_t code) {
    return FRIBIDI_IS_RTL(fribidi_get_bidi_type(code));
}

std::u32string InVisualOrder(std::u32string_view line) {
    if (std::ranges::none_of(line, IsRightToLeft)) return std::u32string(line);
    const std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size());
    // With a neutral start, FriBidi takes the direction from the line's first strong letter and
    // writes it back here, so this cannot be const.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // A result of zero means failure, and the line then stays in its logical order.
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                         nullptr, nullptr, nullptr)) {
        return std::u32string(line);
    }
    // This is left where two letters have become one ligature.
    std::erase(visual, FRIBIDI_CHAR_FILL);
    return {visual.begin(), visual.end()};
}

}  // namespace

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    for (const std::filesystem::path file : Content::Ins().List("texts")) {
        // The stem undoes FileOf: "texts/German.json" gives "German", which SetLanguage accepts.
        if (file.extension() == ".json") languages.push_back(file.stem());
    }
    return languages;
}

bool Localization::SetLanguage(const std::string& language) {
    if (language == language_) return true;
    if (!Content::Ins().Exists(FileOf(language))) return false;
    // This must change before the event, because the handlers call Translate, which reads it.
    language_ = language;
    onLanguageChanged();
    return true;
}

std::optional<std::string> Localization::Translate(std::string_view term, const TranslateOptions& options) {
    const std::string_view wanted = options.language.empty() ? language_ : options.language;
    for (const std::string_view language : {wanted, kDefaultLanguage}) {
        const Terms& terms = TermsOf(language);
        const auto found = terms.find(term);
        // An empty text counts as missing, so a term left blank in one language still falls back
        // to the default one.
        if (found == terms.end() || found->second.empty()) continue;
        const std::string text = FillParameters(found->second, options.parameters);
        return options.fixForRtl ? FixRightToLeft(text) : text;
    }
    return std::nullopt;
}

const Localization::Terms& Localization::TermsOf(std::string_view language) {
    if (const auto known = languages_.find(language); known != languages_.end()) return known->second;
    Terms terms;
    // A language without a file is stored with no terms, so its file is looked for only once.
    if (Content::Ins().Exists(FileOf(language))) {
        const Json file = Content::Ins().ReadJson(FileOf(language));
        for (const auto& [term, text] : file.Members()) terms[term] = text.AsText();
    }
    // Adding to a std::map moves no other entry, so references returned earlier stay valid.
    return languages_[std::string(language)] = std::move(terms);
}

std::string FillParameters(std::string_view text, const TermParameters& parameters) {
    std::string filled;
    while (!text.empty()) {
        // Only a name with a value is replaced as a whole; otherwise one character is copied and
        // the search goes on behind it. With count = 3, "{{count}" first looks up "{count", copies
        // "{", then turns "{count}" into "3", giving "{3".
        const size_t close = text[0] == '{' ? text.find('}') : text.npos;
        const auto parameter = close != text.npos ? parameters.find(text.substr(1, close - 1)) : parameters.end();
        const bool known = parameter != parameters.end();
        filled += known ? parameter->second : text.substr(0, 1);
        text.remove_prefix(known ? close + 1 : 1);
    }
    return filled;
}

std::string FixRightToLeft(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    if (std::ranges::none_of(codes, IsRightToLeft)) return std::string(text);
    std::u32string fixed;
    for (const auto line : std::views::split(codes, U'\n')) fixed += InVisualOrder({line.begin(), line.end()}) + U'\n';
    // Every line was given a newline, the last one too, so one is taken off. There is at least one
    // line, since codes holds a right-to-left letter here.
    fixed.pop_back();
    return EncodeUtf8(fixed);
}

void LocalizedLabel::SetTerm(std::string term) {
    term_ = std::move(term);
    Refresh();
}

void LocalizedLabel::SetParameter(const std::string& name, std::string value) {
    parameters_[name] = std::move(value);
    Refresh();
}

void LocalizedLabel::OnCreate() {
    Localization::Ins().onLanguageChanged.Add(this, &LocalizedLabel::Refresh);
    Refresh();
}

void LocalizedLabel::Refresh() {
    Label* label = GetNode().Get<Label>();
    // With an empty term the label keeps the text it has.
    if (!label || term_.empty()) return;
    const auto text = Localization::Ins().Translate(term_, {.parameters = parameters_});
    label->SetText(text ? *text : FillParameters(term_, parameters_));
}

}  // namespace pelora
