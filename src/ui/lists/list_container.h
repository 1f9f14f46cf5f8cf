#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/template.h"

namespace pelora {

/// A view that shows one element of a list. The reference that it is given lasts only for the call.
template <class T>
class BaseUIData : public Component {
public:
    virtual void SetData(const T& data) = 0;
};

/// What the two list containers share: binds element i of a list to view i under a container, makes more views when
/// the list is longer, and hides those left over for next time. Each view has its `UI` on the root of its template.
template <class T, class UI>
class ListBinder {
public:
    using OnUpdated = std::function<void(UI&)>;
    using Binding = std::function<void(const T&, UI&, int)>;

    virtual ~ListBinder() = default;

    /// The elements of the last binding through `SetData`.
    const std::vector<T>& List() const { return list_; }

    /// Leaves the binding to `onUpdate`, and keeps the views that it knows rather than looking for them again.
    void SetList(Node& container, const std::vector<T>& list, const Binding& onUpdate) {
        std::erase_if(UIList, [](const Handle<UI>& view) { return !view || view->GetNode().Doomed(); });
        if (UIList.empty()) CollectViews(container, Search::Active);
        for (int i = 0; i < std::ssize(list); ++i) {
            if (i >= std::ssize(UIList)) UIList.push_back(MakeView(DefaultPrefab(), container));
            UIList[i]->GetNode().SetActive(true);
            onUpdate(list[i], *UIList[i], i);
        }
        CheckRedundant(list);
    }

    void UpdateItem(const T& data, int index) {
        if (index >= std::ssize(UIList)) UIList.push_back(MakeView(GetPrefab(data, index), Container()));
        Bind(*UIList.at(index), data);
    }

    /// The view that is replaced is destroyed at the end of the frame.
    void UpdateItemWithReplaceRefab(const T& data, int index) {
        if (index < std::ssize(UIList)) {
            std::exchange(UIList[index], MakeView(GetPrefab(data, index), Container()))->GetNode().Destroy();
        }
        UpdateItem(data, index);
    }

    void CheckRedundant(const std::vector<T>& list) {
        for (std::size_t i = list.size(); i < UIList.size(); ++i) {
            if (!UIList[i]) continue;
            UIList[i]->GetNode().SetActive(false);
            if (destroyRedundant && !(i == 0 && FirstViewIsTemplate())) UIList[i]->GetNode().Destroy();
        }
    }

    /// The template for a new view.
    virtual Template GetPrefab(const T& /*element*/, int /*index*/) const { return DefaultPrefab(); }

    /// The views in the order of their elements, followed by those left over.
    std::vector<Handle<UI>> UIList;
    /// Destroys the views left over instead of hiding them.
    bool destroyRedundant = false;
    /// Gives every element a fresh view at each binding.
    bool replacePrefab = false;

protected:
    void BindAll(const Handle<Node>& container, std::vector<T> list, OnUpdated onUpdated) {
        UIList.clear();
        if (!container) return;
        onUpdated_ = std::move(onUpdated);
        CollectViews(*container, Search::All);
        list_ = list;
        for (int i = 0; i < std::ssize(list); ++i) {
            replacePrefab ? UpdateItemWithReplaceRefab(list[i], i) : UpdateItem(list[i], i);
        }
        CheckRedundant(list);
    }

private:
    virtual Node& Container() const = 0;
    virtual const Template& DefaultPrefab() const = 0;
    virtual bool FirstViewIsTemplate() const = 0;

    static Handle<UI> MakeView(const Template& prefab, Node& container) {
        return Instantiate(prefab, container).template Require<UI>();
    }

    void CollectViews(Node& container, Search search) {
        for (UI* view : container.FindAllInChildren<UI>(search)) UIList.emplace_back(view);
    }

    void Bind(UI& view, const T& data) {
        view.GetNode().SetActive(true);
        view.SetData(data);
        if (onUpdated_) onUpdated_(view);
    }

    std::vector<T> list_;
    OnUpdated onUpdated_;
};

/// A list binder that a view keeps as a member. The layout puts one view under the container, with
/// `Instantiate(cellTemplate, container)`, and all further views are built from the same template.
template <class T, class UI>
class UIListContainer : public ListBinder<T, UI> {
public:
    using ListBinder<T, UI>::SetList;

    /// Binds through each view's `SetData`, and calls `onUpdated` after each.
    void SetList(Handle<Node> container, std::vector<T> list, std::function<void(UI&)> onUpdated = {}) {
        if (container) listContainer_ = container;
        this->BindAll(container, std::move(list), std::move(onUpdated));
    }

private:
    Node& Container() const override { return *listContainer_; }
    bool FirstViewIsTemplate() const override { return true; }

    const Template& DefaultPrefab() const override {
        const Template* origin = this->UIList.empty() ? nullptr : this->UIList.front()->GetNode().Origin();
        if (!origin) throw std::logic_error("A list needs a first view that was built from a template");
        return *origin;
    }

    Handle<Node> listContainer_;
};

/// A list binder that is a component, with a container and a template of its own.
template <class T, class UI>
class UIBaseListContainer : public Component, public ListBinder<T, UI> {
public:
    using ListBinder<T, UI>::SetList;

    /// Binds through each view's `SetData`, and calls `onUpdated` after each.
    void SetList(std::vector<T> list, std::function<void(UI&)> onUpdated = {}) {
        this->BindAll(container, std::move(list), std::move(onUpdated));
    }

    Handle<Node> container;
    Template prefab;

private:
    Node& Container() const override { return *container; }
    const Template& DefaultPrefab() const override { return prefab; }
    bool FirstViewIsTemplate() const override { return false; }
};

}  // namespace pelora
