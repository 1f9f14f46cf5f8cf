#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/routines/task.h"

namespace pelora {

/// Where a document lives: collections and ids in turn, as in `{"Invite-Rewards", inviter, "List", id}`. The path of
/// a collection is one name shorter. A name that is empty or holds a "/" fails the call.
using DocumentPath = std::vector<std::string>;

struct Document {
    std::string id;
    Json fields;
};

/// A new value for everything under a dotted path, such as "Shops.3.LayerId"; or, as an increment, a number that the
/// store adds to the one there, so that what two devices add to one count both stand.
struct FieldUpdate {
    std::string path;
    Json value;
    /// `value` is added to the number at the path; a field that holds no number counts as 0. Whole numbers stay whole.
    bool increment = false;

    static FieldUpdate Increment(std::string path, Json change) { return {std::move(path), std::move(change), true}; }

    /// Makes the parents that are missing or null.
    void ApplyTo(Json& fields) const;
};

/// The cloud's documents, each a JSON object; a point in time is its ISO 8601 text. Calls take effect in the order
/// in which they were made, and each changes everything that it names or nothing.
///
/// Only the signed-in player reaches "Users"/id and "Invite-Rewards"/id under their own id, except that any signed-in
/// player may `Add` to another's "Invite-Rewards"/id/"List".
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    /// None when there is no such document; a read that fails is never that.
    virtual Task<std::optional<Json>> Get(DocumentPath document) = 0;

    /// Creates or replaces the whole document.
    virtual Task<void> Set(DocumentPath document, Json fields) = 0;

    /// Applies the updates in order, making the parents that are missing or null, and the increments to the numbers
    /// that the document holds as the update reaches it. The document must exist.
    virtual Task<void> Update(DocumentPath document, std::vector<FieldUpdate> updates) = 0;

    virtual Task<void> Delete(DocumentPath document) = 0;
    virtual Task<void> DeleteBatch(std::vector<DocumentPath> documents) = 0;

    /// Creates a document under a new id, and answers that id.
    virtual Task<std::string> Add(DocumentPath collection, Json fields) = 0;

    /// The collection's documents, oldest first.
    virtual Task<std::vector<Document>> GetAll(DocumentPath collection) = 0;
};

}  // namespace pelora
