/*
 * Stores each document as a sealed JSON row, keyed by the joined path of its collection and its
 * own id. A call first turns its path into a key through `DocumentKey` or `CollectionKey`, which
 * check the path's shape and then the caller's rights, and only then reaches `Read` or `Write`.
 * Players have full access below their own id, and may add entries to the invite list of others.
 */
#include "platform/local/backend/local_documents.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/encoding/crypto.h"
#include "platform/local/faults.h"

namespace pelora {
namespace {

// Below these two roots, the second name of a path is the id of the player who owns everything
// under it.
constexpr std::string_view kUsers = "Users";
constexpr std::string_view kInvites = "Invite-Rewards";
constexpr std::string_view kInviteList = "List";
constexpr std::size_t kAutomaticIdLength = 20;
/// Documents are sealed only so that a changed bit shows: the cloud's values win over the device's.
constexpr std::string_view kNoPassword;

std::string Joined(std::span<const std::string> path) {
    return fmt::format("{}", fmt::join(path, "/"));
}

// Names alternate between collections and documents, so an even count names a document and an odd
// one a collection: "Users/u1" is a document, "Users/u1/Saves" a collection. A slash within a name
// is refused, because the joined path could then equal that of a different document. The empty
// path needs its own test, as its count of zero is even.
void RequireShape(const DocumentPath& path, bool ofDocument) {
    const auto isName = [](const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; };
    if (path.empty() || (path.size() % 2 == 0) != ofDocument || !std::ranges::all_of(path, isName)) {
        throw ServiceError(fmt::format("\"{}\" names no {}", Joined(path), ofDocument ? "document" : "collection"));
    }
}

}  // namespace

// For "Users/u1/Saves/s1" the collection is "Users/u1/Saves" and the id is "s1".
struct LocalDocuments::Key {
    std::string collection;
    std::string id;
};

Task<std::optional<Json>> LocalDocuments::Get(DocumentPath document) {
    return Faults::Ins().Serve("cloud.documents.get", [this, document] { return Read(DocumentKey(document)); });
}

Task<void> LocalDocuments::Set(DocumentPath document, Json fields) {
    return Faults::Ins().Serve("cloud.documents.set", [=, this] { Write(DocumentKey(document), fields); });
}

Task<void> LocalDocuments::Update(DocumentPath document, std::vector<FieldUpdate> updates) {
    return Faults::Ins().Serve("cloud.documents.update", [=, this] {
        const Key key = DocumentKey(document);
        // Reading, changing and writing are one transaction, so no other write is lost in between,
        // and an update that fails leaves the stored document as it was.
        backend_.Transaction([&] {
            std::optional<Json> fields = Read(key);
            if (!fields) throw ServiceError(fmt::format("There is no document {} to update", Joined(document)));
            for (const FieldUpdate& update : updates) update.ApplyTo(*fields);
            Write(key, *fields);
        });
    });
}

Task<void> LocalDocuments::DeleteBatch(std::vector<DocumentPath> documents) {
    return Faults::Ins().Serve("cloud.documents.delete", [this, documents] {
        // Paths are checked one by one inside the transaction, so one that is refused brings back
        // the documents deleted before it. A document that does not exist is no error. Documents
        // in collections below a deleted one stay, since their rows have another collection.
        backend_.Transaction([&] {
            for (const DocumentPath& document : documents) {
                const Key key = DocumentKey(document);
                backend_.Run("DELETE FROM documents WHERE collection = ? AND id = ?", key.collection, key.id);
            }
        });
    });
}

Task<std::string> LocalDocuments::Add(DocumentPath collection, Json fields) {
    DocumentPath document = std::move(collection);
    // The new id turns the collection's path into a document's, which `DocumentKey` can check. A
    // path that named a document to begin with becomes odd in length and is refused.
    document.push_back(Crypto::RandomToken(kAutomaticIdLength));
    return Faults::Ins().Serve("cloud.documents.add", [=, this] {
        Write(DocumentKey(document, Access::AddOnly), fields);
        return document.back();
    });
}

Task<std::vector<Document>> LocalDocuments::GetAll(DocumentPath collection) {
    return Faults::Ins().Serve("cloud.documents.getAll", [this, collection] {
        std::vector<Document> documents;
        const std::string key = CollectionKey(collection);
        for (const ResultRow& row :
             backend_.Query("SELECT id FROM documents WHERE collection = ? ORDER BY rowid", key)) {
            // A damaged document is left out of the list, and `Read` moves it aside on the way.
            if (auto fields = Read({key, row.Text(0)})) documents.push_back({row.Text(0), std::move(*fields)});
        }
        return documents;
    });
}

LocalDocuments::Key LocalDocuments::DocumentKey(const DocumentPath& document, Access access) {
    // The shape must come first: `Authorize` reads the first name, and the last line takes the
    // path apart, so neither could handle an empty path.
    RequireShape(document, true);
    Authorize(document, access);
    return {Joined(std::span(document).first(document.size() - 1)), document.back()};
}

std::string LocalDocuments::CollectionKey(const DocumentPath& collection) {
    RequireShape(collection, false);
    Authorize(collection, Access::Full);
    return Joined(collection);
}

void LocalDocuments::Authorize(const DocumentPath& path, Access access) {
    const std::string caller = auth_.CallerId();
    // For the caller u1, "Users/u1" and all below it is their own, but "Users" alone is not, so
    // nobody can list the players. Adding "Invite-Rewards/u2/List/x" is allowed to u1 through
    // `AddOnly`, while reading, setting or deleting that same path is not.
    const bool own = (path[0] == kUsers || path[0] == kInvites) && path.size() > 1 && path[1] == caller;
    const bool invite = access == Access::AddOnly && path.size() == 4 && path[0] == kInvites && path[2] == kInviteList;
    if (!own && !invite) throw ServiceError(fmt::format("No permission for {}", Joined(path)));
}

// Null means missing or damaged. In the second case this also writes to the database, although it
// is a read.
std::optional<Json> LocalDocuments::Read(const Key& key) {
    const auto row =
        backend_.First("SELECT fields FROM documents WHERE collection = ? AND id = ?", key.collection, key.id);
    if (!row) return std::nullopt;
    if (const auto text = Crypto::Unseal(row->Text(0), kNoPassword)) return Json::Parse(*text);

    // With the document out of the way, its owner's game makes a new one from what the device has.
    const std::string aside = fmt::format("Damaged/{}/{}", Crypto::RandomToken(kAutomaticIdLength), key.collection);
    // The id stays the same, and the random part of the new collection keeps two damaged documents
    // with one id apart. "Damaged" is not a root that `Authorize` accepts, so no call reaches the
    // row there.
    backend_.Run("UPDATE documents SET collection = ? WHERE collection = ? AND id = ?", aside, key.collection, key.id);
    Log::Error("A cloud document of {} was damaged: it starts afresh, and the old one is kept in {}", key.collection,
               aside);
    return std::nullopt;
}

void LocalDocuments::Write(const Key& key, const Json& fields) {
    if (!fields.IsObject()) throw ServiceError("A document is an object of fields");
    // Replaces the whole document, so fields missing from the new one are gone; `Update` is the
    // way to keep them. The numbered parameters let the insert and the update share one bound
    // value.
    backend_.Run("INSERT INTO documents VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET fields = ?3", key.collection,
                 key.id, Blob{Crypto::Seal(fields.Dump(), kNoPassword)});
}

}  // namespace pelora
