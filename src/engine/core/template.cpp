/*
 * Turns templates into nodes and keeps the named ones for lookup. `Instantiate` and `Duplicate`
 * both end in `Stage::Build`, while `Scenes` looks a template up by name and has the stage swap
 * the scene for it.
 */
#include "engine/core/template.h"

#include <stdexcept>

#include "engine/core/stage.h"

namespace pelora {

Node& Instantiate(const Template& recipe, Node* parent, const std::function<void(Node&)>& prepare) {
    return World::Current().Stage().Build(recipe, parent ? *parent : SceneRoot(), prepare);
}

Node& Instantiate(const Template& recipe, Node& parent, const std::function<void(Node&)>& prepare) {
    return Instantiate(recipe, &parent, prepare);
}

Node& Duplicate(const Node& original, Node* parent) {
    if (!original.Origin()) throw std::logic_error("Node " + original.Name() + " has no template to be copied from");
    // The values are copied in `prepare`, so the hooks of the copy already see them. Whatever else
    // changed on the original since it was built is not carried over.
    return Instantiate(*original.Origin(), parent, [&](Node& copy) {
        copy.SetAnchors(original.AnchorMin(), original.AnchorMax());
        copy.SetPivot(original.Pivot());
        copy.SetSizeDelta(original.SizeDelta());
        copy.SetAnchoredPosition(original.AnchoredPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        copy.SetActive(original.ActiveSelf());
    });
}

void Templates::Add(TemplateKind kind, std::string name, std::function<void(Node&)> build) {
    // A replacement is written into the same map entry, so a pointer from an earlier `Find` stays
    // valid and shows the new recipe.
    entries_[name] = {kind, {name, std::move(build)}};
}

const Template* Templates::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second.recipe;
}

const Template* Templates::Find(TemplateKind kind, std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() || found->second.kind != kind ? nullptr : &found->second.recipe;
}

const Template& Templates::Get(std::string_view name) const {
    const Template* recipe = Find(name);
    if (!recipe) throw std::out_of_range(fmt::format("Template {} does not exist!", name));
    return *recipe;
}

std::vector<std::string> Templates::Names(TemplateKind kind) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        if (entry.kind == kind) names.push_back(name);
    }
    return names;
}

void Scenes::Open(std::string_view name) {
    // An unknown name throws here, before the current name or scene is touched.
    const Template& scene = Templates::Ins().Get(name);
    // Set before the build, so that build functions and hooks of the new scene already read its
    // name.
    current_ = name;
    World::Current().Stage().ReplaceScene(scene);
}

// The name is taken by value, because it has to outlast the wait for the next frame.
Task<> Scenes::Load(std::string name) {
    co_await NextFrame();
    Open(name);
    onLoaded(name);
}

}  // namespace pelora
