#pragma once

#include <memory>
#include <vector>

#include "definitions/features/gatcha_asset.h"
#include "engine/core/event.h"

namespace pelora {

/// One box of a set. What it holds is drawn only when it is opened.
class LuckyBox {
public:
    void Fields(FieldList& f) { f("id", id_); }

    /// That of the prize which it has revealed.
    int Id() const { return id_; }
    bool Opened() const { return id_ != kNoId; }
    void Open(int id) { id_ = id; }
    /// The prize, in the player's current set. Null while the box is closed.
    const LuckyBoxConfig* Config() const;

private:
    int id_ = kNoId;
};

using LuckyBoxPtr = std::shared_ptr<LuckyBox>;

/// The player's set of lucky boxes. Each opening reveals a prize that no other box has.
class LuckyBoxes {
public:
    LuckyBoxes() = default;
    explicit LuckyBoxes(const LuckyBoxesDetail& detail);

    void Fields(FieldList& f);

    int Id() const { return id_; }
    const LuckyBoxesDetail* Detail() const { return GatchaAsset::Ins().FindNineBoxes(id_); }
    const std::vector<LuckyBoxPtr>& Boxes() const { return boxes_; }

    /// Draws among the prizes that are left, and changes nothing. A box must still be closed.
    const LuckyBoxConfig& OpenRandomBox() const;
    /// Records what a box has revealed, and saves. The caller grants it, within the same `SaveTogether`.
    void SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& config);

    Event<LuckyBox&> onBoxOpened;

private:
    int id_ = 0;
    std::vector<LuckyBoxPtr> boxes_;
    std::vector<int> openedBoxIds_;
};

using LuckyBoxesPtr = std::shared_ptr<LuckyBoxes>;

}  // namespace pelora
