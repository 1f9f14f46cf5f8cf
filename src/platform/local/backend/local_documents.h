#pragma once

#include "platform/cloud/document_store.h"
#include "platform/local/backend/local_auth.h"

namespace pelora {

/// Documents as JSON rows of the backend's database.
/// Calls: "cloud.documents." followed by "get", "set", "update", "delete", "add" or "getAll".
class LocalDocuments : public DocumentStore {
public:
    using Interface = DocumentStore;

    LocalDocuments(BackendDatabase& backend, LocalAuth& auth) : backend_(backend), auth_(auth) {}

    Task<std::optional<Json>> Get(DocumentPath document) override;
    Task<void> Set(DocumentPath document, Json fields) override;
    Task<void> Update(DocumentPath document, std::vector<FieldUpdate> updates) override;
    Task<void> Delete(DocumentPath document) override { return DeleteBatch({std::move(document)}); }
    Task<void> DeleteBatch(std::vector<DocumentPath> documents) override;
    Task<std::string> Add(DocumentPath collection, Json fields) override;
    Task<std::vector<Document>> GetAll(DocumentPath collection) override;

private:
    struct Key;
    enum class Access { Full, AddOnly };

    /// The only ways to a row, so that no call gets round the access rules.
    Key DocumentKey(const DocumentPath& document, Access access = Access::Full);
    std::string CollectionKey(const DocumentPath& collection);
    void Authorize(const DocumentPath& path, Access access);

    std::optional<Json> Read(const Key& key);
    void Write(const Key& key, const Json& fields);

    BackendDatabase& backend_;
    LocalAuth& auth_;
};

}  // namespace pelora
