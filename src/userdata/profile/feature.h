#pragma once

#include <string>

#include "definitions/game/game_definition_asset.h"

namespace pelora {

/// Whether the player has reached one of the game's features yet.
class Feature {
public:
    Feature() = default;
    explicit Feature(const FeatureConfig& config) : id_(config.id), locked_(config.locked) {}

    void Fields(FieldList& f);

    int Id() const { return id_; }
    bool Locked() const { return locked_; }
    bool Unlocked() const { return !locked_; }
    /// Null when the game no longer has the feature.
    const FeatureConfig* Config() const { return GameDefinitionAsset::Ins().FindFeature(id_); }
    /// The configured name, which is also the scope of the profile that an unlock notifies.
    std::string ToString() const;

    void Unlock();

private:
    int id_ = 0;
    bool locked_ = false;
};

}  // namespace pelora
