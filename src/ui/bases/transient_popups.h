#pragma once

#include <string_view>

#include "engine/core/template.h"
#include "engine/tween/animator.h"
#include "ui/bases/base_popup.h"

namespace pelora {

/// What toasts and tooltips share: they stay out of the popup queue, and know which phase they are in.
/// An override of any hook calls its base.
class TransientPopup : public Component {
public:
    PopupWindow& GetWindow() const { return GetNode().Require<PopupWindow>(); }
    void Hide() { GetWindow().Hide(); }

    /// True only during the show animation.
    bool Showing() const { return showing_; }
    /// True from the start of the hide on.
    bool Hiding() const { return hiding_; }

    void OnCreate() override;
    virtual void SetParams(const ScreenParams& /*params*/) {}
    virtual void OnShow() { showing_ = true; }
    virtual void OnShowFinish() { showing_ = false; }
    virtual void OnHideStart() { hiding_ = true; }
    virtual void OnHide() { onHide(); }

    Event<> onHide;

protected:
    static Node& Create(std::string_view kind, std::string_view name) {
        return BasePopup::Create(kind, name).GetNode();
    }
    void Present(const ScreenParams* params);
    Node& Container() const { return GetWindow().container->GetNode(); }

private:
    bool showing_ = false;
    bool hiding_ = false;
};

/// One line of a toast.
class UIToastContent : public Component {
public:
    /// Optional. Its first clip plays when the line appears, and the line goes when that has ended.
    Handle<Animator> completeAnimation;
};

/// A popup that stacks short lines. While one is on screen, and not yet hiding, further requests only add a line to it;
/// it hides when its last line has gone. Toasts take turns in a queue of their own: one is on screen at a time, and the
/// next comes once the one before has gone, hidden or dropped.
class BaseToast : public TransientPopup {
public:
    /// The toast on screen, from the start of its show.
    static Handle<BaseToast> Ins();

    /// Each throws when it needs a new popup and none has that name. Only a new popup gets the parameters.
    static void Show(std::string_view name) { Request(name, nullptr); }
    static void ShowWithParams(std::string_view name, const ScreenParams& params) { Request(name, &params); }

    /// Adds a line, unless the toast is full.
    void HandleClick();
    void HandleCompleteAnimation(UIToastContent& content);
    int Count() const { return count_; }

    void OnShow() override;
    void OnHide() override;

    /// A line, with a `UIToastContent` on its root. Its copies go into the window's container.
    Template toastContent;
    int maxContent = 10;

private:
    static void Request(std::string_view name, const ScreenParams* params);

    int count_ = 0;
};

/// A popup beside a node of the screen. It opens towards the middle, so that it stays in sight near an edge.
class BaseTooltip : public TransientPopup {
public:
    /// The tooltip shown last, until it has hidden.
    static Handle<BaseTooltip> Ins();

    /// Each first hides the tooltip of another target, and throws when no popup has that name.
    static void Show(std::string_view name, Node& target) { Request(name, target, nullptr); }
    static void ShowWithParams(std::string_view name, Node& target, const ScreenParams& params) {
        Request(name, target, &params);
    }

    Handle<Node> Target() const { return target_; }
    /// Where the target was when it was set.
    Vec2 TargetPosition() const { return targetPosition_; }
    void SetTarget(Node& target);

    void OnShow() override;
    void OnHide() override;

    /// From the target to the window's container. It is turned round where it would point off the screen.
    Vec2 offset{};

private:
    static void Request(std::string_view name, Node& target, const ScreenParams* params);
    void PlaceContainer() const;

    Handle<Node> target_;
    Vec2 targetPosition_{};
};

}  // namespace pelora
