#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/routines/task.h"

namespace pelora {

/// A recipe for an object: a function that builds a subtree under the node it is given and wires its components.
/// The node gets the template's name. No hook runs until the function has returned.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a template under `parent`, or as a root. `prepare` may adjust the result before any hook runs.
Node& Instantiate(const Template& recipe, Node* parent = nullptr, const std::function<void(Node&)>& prepare = {});
Node& Instantiate(const Template& recipe, Node& parent, const std::function<void(Node&)>& prepare = {});

/// Copies an object by running its template again. The copy has the original's rectangle, local pose and active flag.
Node& Duplicate(const Node& original, Node* parent);

/// What a template is for; the driver opens each kind in its own way.
enum class TemplateKind {
    /// A cell, a dish, an effect: something that only makes sense inside another template.
    Piece,
    Popup,
    /// Fills the node it is given, under a canvas: a view, a page, a sample.
    Screen,
    /// Its children become the roots of the scene.
    Scene,
};

/// The templates that are asked for by name: popups, scenes, and those that content names. `app` fills it.
class Templates : public PerWorld<Templates> {
public:
    /// Replaces a template of the same name.
    void Add(TemplateKind kind, std::string name, std::function<void(Node&)> build);

    const Template* Find(std::string_view name) const;
    const Template* Find(TemplateKind kind, std::string_view name) const;

    /// Throws when there is none.
    const Template& Get(std::string_view name) const;

    /// In alphabetical order.
    std::vector<std::string> Names(TemplateKind kind) const;

private:
    struct Entry {
        TemplateKind kind;
        Template recipe;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

/// Replaces the scene by another. Roots that do not survive scene loads are doomed, so they still hear of it.
class Scenes : public PerWorld<Scenes> {
public:
    /// Builds the first scene at once, without `onLoaded`.
    void Open(std::string_view name);

    /// Changes scene in the next frame.
    Task<> Load(std::string name);

    const std::string& CurrentName() const { return current_; }

    /// Raised once the new scene's objects are created and enabled.
    Event<const std::string&> onLoaded;

private:
    std::string current_;
};

}  // namespace pelora
