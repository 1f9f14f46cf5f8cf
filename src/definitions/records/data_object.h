#pragma once

#include <string>

#include "definitions/records/base_data.h"

namespace pelora {

/// The player's copy of a group of configured things. It shares the id of the group's detail.
template <class GroupDetail>
class GroupObject {
public:
    int id = 0;

    GroupObject() = default;
    explicit GroupObject(const GroupDetail& detail) : id(detail.id) {}
    virtual ~GroupObject() = default;

    int Id() const { return id; }

    /// Null when a saved object has outlived its configuration.
    const GroupDetail* Detail() const { return detail_ ? detail_ : detail_ = GetDetail(); }

    virtual void Fields(FieldList& f) { f("id", id); }

protected:
    virtual const GroupDetail* GetDetail() const = 0;

private:
    mutable const GroupDetail* detail_ = nullptr;
};

/// The player's copy of one configured thing. It has an id of its own, and is bound to its detail by `detailId`.
template <class DetailConfig>
class DataObject : public GroupObject<DetailConfig> {
public:
    int detailId = 0;

    DataObject() = default;
    explicit DataObject(const DetailConfig& detail) : detailId(detail.id) { this->id = NewRecordId(); }

    int DetailId() const { return detailId; }

    virtual void Init(int newId, int newDetailId) {
        this->id = newId;
        detailId = newDetailId;
    }

    virtual std::string ToString() const { return this->Detail() ? this->Detail()->name : ""; }

    void Fields(FieldList& f) override {
        GroupObject<DetailConfig>::Fields(f);
        f("detailId", detailId);
    }
};

}  // namespace pelora
