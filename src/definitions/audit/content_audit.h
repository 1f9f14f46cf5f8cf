#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "definitions/records/ids.h"
#include "engine/data/fields.h"

namespace pelora {

class Node;
class RewardDetail;
struct TemplateName;

/// Collects the faults that reading content cannot see: duplicate ids, references to nothing, missing pictures,
/// sounds and templates, values that a feature cannot work with. The game bears with these at run time; the audit
/// keeps them from being shipped. A layer that has assets of its own offers a function like `AuditDefinitions`.
class ContentAudit {
public:
    /// The faults that follow are reported against this asset's file.
    template <class Asset>
    const Asset& TurnTo() {
        About(Asset::FileName());
        return Asset::Ins();
    }
    /// The faults that follow are reported against this: a file, a template, a part of the game.
    void About(std::string subject) { file_ = std::move(subject); }

    /// Turns to an asset, and checks every picture that it names.
    template <class Asset>
    const Asset& Open() {
        TurnTo<Asset>();
        std::vector<std::string> pictures;
        Json scratch;
        FieldList::Writer(scratch, JsonForm::Content, &pictures).Value(Asset::Ins());
        for (const std::string& picture : pictures) Picture(picture);
        return Asset::Ins();
    }

    /// The lists share one space of ids, none of them negative.
    void UniqueIds(std::string_view what, const auto&... lists) {
        std::set<int> seen;
        const auto take = [&](const auto& list) {
            for (const auto& record : list) TakeId(what, record.id, seen);
        };
        (take(lists), ...);
    }

    /// `holder` refers to the `kind` of this id; `found` is what looking it up gave.
    void Reference(std::string_view holder, std::string_view kind, int id, const void* found);
    /// The same where -1 means none.
    void OptionalReference(std::string_view holder, std::string_view kind, int id, const void* found);
    void OptionalStat(std::string_view holder, int statId);
    void Rewards(std::string_view holder, const RewardDetail& bundle);

    /// By their paths, without extension, under `art/` and `sounds/`.
    void Picture(const std::string& name);
    void Sound(const std::string& name);

    /// The game's templates must have been registered.
    void OptionalTemplate(const TemplateName& view);

    /// Builds every registered template without waking it, and hands each to `check`, which reports against it.
    /// Layouts are content too: a component that is wired wrongly can leave the game waiting for ever.
    void Layouts(const std::function<void(Node& built)>& check);

    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds) faults_.push_back(file_ + ": " + fmt::format(fault, std::forward<Args>(args)...));
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    void TakeId(std::string_view what, int id, std::set<int>& seen);

    std::string file_;
    std::vector<std::string> faults_;
};

/// Audits every asset that `LoadDefinitions` reads: first its ids and references, then its values; and that every
/// sound that the game plays by name has its file.
void AuditDefinitions(ContentAudit& audit);
void AuditDefinitionValues(ContentAudit& audit);

}  // namespace pelora
