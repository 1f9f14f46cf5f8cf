/*
 * Checks the game's texts for spellings and item names that differ from its own, and reports them
 * to the audit. AuditTexts builds one TextCheck, which collects the booster and donut names once,
 * then feeds it the text values of the JSON files in three folders and the labels of the built
 * layouts. Each text is stripped of markup, cut into words for the spelling table, and compared as
 * a whole with the names.
 */
#include "screens/audit_texts.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "board/state/game_configs.h"
#include "definitions/audit/content_audit.h"
#include "engine/core/node.h"
#include "engine/data/content.h"
#include "engine/text/label.h"

namespace pelora {
namespace {

/// The spellings that a bakery's texts are likely to use where the game writes another, each with the game's own. It
/// writes British English, but for "color", as in the texts that it shows as they stand.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kSpellings{{
    {"colour", "color"},
    {"colours", "colors"},
    {"coloured", "colored"},
    {"colourful", "colorful"},
    {"favorite", "favourite"},
    {"favorites", "favourites"},
    {"flavor", "flavour"},
    {"flavors", "flavours"},
    {"flavored", "flavoured"},
    {"gray", "grey"},
    {"honor", "honour"},
    {"neighbor", "neighbour"},
    {"neighbors", "neighbours"},
    {"behavior", "behaviour"},
    {"canceled", "cancelled"},
    {"jewelry", "jewellery"},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast is needed because tolower is undefined for negative values other than EOF, and a
    // plain char can be negative outside ASCII.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

/// What the player reads of a text: without its markup.
std::string Readable(std::string_view text) {
    std::string readable;
    bool inTag = false;
    for (const char letter : text) {
        // A tag opens before the append and closes after it, so neither of its brackets reaches
        // the result.
        if (letter == '<') inTag = true;
        if (!inTag) readable += letter;
        if (letter == '>') inTag = false;
    }
    return readable;
}

class TextCheck {
public:
    explicit TextCheck(ContentAudit& audit) : audit_(audit) {
        for (const BoosterData& booster : BoostersConfig::Ins().BoosterLs) names_.push_back(booster.BoosterName);
        for (const DonutsData& donut : DonutsConfig::Ins().DonutsList) names_.push_back(donut.DonutName);
    }

    void Text(std::string_view text) const {
        const std::string readable = Readable(text);
        std::string word;
        // The loop runs one step past the last letter, so that a word at the very end is checked
        // too.
        for (std::size_t at = 0; at <= readable.size(); ++at) {
            if (at < readable.size() && std::isalpha(static_cast<unsigned char>(readable[at]))) {
                word += readable[at];
                continue;
            }
            if (word.empty()) continue;
            // The whole word has to match, whatever its capitals: "Gray" is reported, "grey"
            // passes.
            const auto found =
                std::ranges::find(kSpellings, Lower(word), &std::pair<std::string_view, std::string_view>::first);
            // The arguments are evaluated even for a word that passes, so the end iterator must
            // not be dereferenced.
            audit_.Expect(found == kSpellings.end(), "\"{}\" spells {}, where the game writes \"{}\"", text, word,
                          found == kSpellings.end() ? "" : found->second);
            word.clear();
        }
        for (const std::string& name : names_) {
            // Only a text that is nothing but the name is tested: for a booster named "Piping
            // Bag", "Piping bag" is reported, but "Use a Piping bag" is not.
            audit_.Expect(readable == name || Lower(readable) != Lower(name), "\"{}\" names {} another way", text,
                          name);
        }
    }

    /// Every text value of a configuration file, at any depth. Keys are not read by the player.
    void Values(const Json& value) const {
        // Numbers, booleans and nulls match none of the branches and are passed over.
        if (value.IsText()) return Text(value.AsText());
        if (value.IsArray()) {
            for (const Json& item : value.Items()) Values(item);
        }
        if (value.IsObject()) {
            for (const auto& [key, member] : value.Members()) Values(member);
        }
    }

private:
    ContentAudit& audit_;
    std::vector<std::string> names_;
};

}  // namespace

void AuditTexts(ContentAudit& audit) {
    const TextCheck check(audit);
    for (const char* folder : {"GameAssets", "texts", "backend"}) {
        for (const std::string& file : Content::Ins().List(folder)) {
            if (!file.ends_with(".json")) continue;
            audit.About(file);
            check.Values(Content::Ins().ReadJson(file));
        }
    }
    audit.Layouts([&](Node& built) {
        for (const Label* label : built.FindAllInChildren<Label>(Search::All)) check.Text(label->Text());
    });
}

}  // namespace pelora
