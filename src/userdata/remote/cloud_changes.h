#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/properties/columns.h"
#include "platform/cloud/document_store.h"

/// How the changes that several devices make to one cloud document join.
///
/// A count (coins, a booster's stock) goes to the document as an increment, so that what every device adds or takes
/// stands. Any other field goes as the new value of the deepest fields that changed, and there the later write stands.
/// The fields of the player's one path of play (the map, the level) move together: where two devices moved it, the
/// further play stands whole.
///
/// What one write of the device changed is one `Change`, and arrives whole or not at all. Each upload writes, in the
/// same update, the device's mark: the number of the upload under `Marks.<device>`, and under `Writers` beside each
/// field that it sets, at the same path, the device and the number as `{"_": "device:number"}`. A later set of a field
/// that holds it replaces that mark with its own. So an upload that had no answer is known to have arrived by the
/// document's mark of the device, and a field that another device set since is known by its writer, never by its value.
namespace pelora::remotedata {

/// How the document takes the changes of its fields.
struct FieldRules {
    std::function<StatMerge(std::string_view path)> merge = [](std::string_view) { return StatMerge::Latest; };
    /// Maps of which a device may know only some entries, as the stats that its version defines: one that it leaves
    /// out is not taken away.
    std::function<bool(std::string_view path)> partial = [](std::string_view) { return false; };
    /// The fields of the path of play, in the order in which they tell the further of two.
    std::vector<std::string> path;
};

/// What one write of the device changed in the document.
struct Change {
    std::vector<FieldUpdate> updates;
    /// The device's upload that sent it, counted from 1 over all its runs; 0 while it waits to be sent.
    std::int64_t upload = 0;

    /// Adds what takes the field at `path` from `before`, as the document holds it with the changes so far, to
    /// `after`: a count by its difference, a record field by field (whole where it loses one), anything else by its
    /// new value.
    void Record(const std::string& path, const Json& before, const Json& after, const FieldRules& rules);
    /// The document with the change made to it.
    void ApplyTo(Json& document) const;
    bool Empty() const { return updates.empty(); }
};

/// Null where the document has no such field.
Json ValueAt(const Json& document, std::string_view path);
/// The field, one inside it, or one that holds it.
bool Overlaps(std::string_view path, std::string_view other);

/// The updates of an upload, with the device's mark beside them.
std::vector<FieldUpdate> Marked(std::vector<FieldUpdate> updates, const std::string& device, std::int64_t upload);
/// The number of the device's last upload that the document holds, or 0.
std::int64_t LastArrived(const Json& document, const std::string& device);
/// Whether another device has set the field, one inside it or one that holds it, since the document was `known`.
bool WrittenElsewhere(const Json& document, const Json& known, std::string_view path, const std::string& device);

/// Of the device's changes that the document may lack, those that it is to be sent again, in order. `confirmed` is the
/// document as the device last knew it, to which its `kept` changes were made in order; `document` is what the cloud
/// holds now. A change whose upload arrived is never sent again. Of the others, one that sets a field that another
/// device has set since gives way whole. `played`, the device's play without the document since, gives way field by
/// field, since it is no one action. Where the device moved the path of play, it goes whole if nobody else moved it
/// since or if it is the further, and otherwise gives way whole.
std::vector<Change> StillOwed(const Json& document, const Json& confirmed, const std::string& device,
                              const std::vector<Change>& kept, Change played, const FieldRules& rules);

}  // namespace pelora::remotedata
