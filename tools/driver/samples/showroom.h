#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace pelora {

/// Shows any screen or popup template by name. A popup opens over whatever is there; a screen covers the game until
/// another replaces it.
class Showroom : public PerWorld<Showroom> {
public:
    static constexpr int kCanvasOrder = 50;

    /// For a template that needs parameters or a state to be worth seeing: how to open it in place of the plain way.
    void SetOpener(std::string name, std::function<void()> open) { openers_[std::move(name)] = std::move(open); }

    std::vector<std::string> Names() const;

    /// Throws for an unknown name.
    void Open(const std::string& name);

    /// The plain way to open a screen template.
    Node& ShowScreen(const std::string& name);

private:
    std::map<std::string, std::function<void()>> openers_;
    Handle<Node> stage_;
};

}  // namespace pelora
