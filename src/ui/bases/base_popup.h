#pragma once

#include <string_view>

#include "engine/screens/popups.h"
#include "ui/bases/screen_params.h"

namespace pelora {

enum class PopupShowMethod {
    /// Takes its turn in the popup queue.
    QUEUE,
    /// Shows at once, whatever is queued.
    NO_QUEUE,
    /// Joins the queue only once that has run empty.
    QUEUE_EMPTY,
};

/// The behaviour of a popup, on its template's root. It opens popups by name, and turns the phases of its window into
/// hooks. No hook has run when `SetParams` is called, not even `OnCreate`; an override of any hook calls its base.
class BasePopup : public Component {
public:
    /// Each throws when no popup has that name. With a type, each gives that component of the popup's root.
    template <class T = PopupWindow>
    static T& Show(std::string_view name, PopupShowMethod method = PopupShowMethod::QUEUE) {
        return ShowPopup(Create("Popup", name), method).Require<T>();
    }
    template <class T = PopupWindow>
    static T& ShowWithParams(std::string_view name, const ScreenParams& params) {
        return ShowWithParamsAndMethod<T>(name, PopupShowMethod::QUEUE, params);
    }
    template <class T = PopupWindow>
    static T& ShowWithParamsAndMethod(std::string_view name, PopupShowMethod method, const ScreenParams& params) {
        PopupWindow& popup = Create("Popup", name);
        popup.GetNode().Require<BasePopup>().SetParams(params);
        return ShowPopup(popup, method).Require<T>();
    }

    PopupWindow& GetWindow() const { return GetNode().Require<PopupWindow>(); }
    void Hide() { GetWindow().Hide(); }

    void OnCreate() override;
    virtual void SetParams(const ScreenParams& /*params*/) {}
    virtual void OnShow() {}
    virtual void OnShowDone() {}
    virtual void OnWillHide() {}
    virtual void OnHide() { onHide(); }

    /// Raised when the popup has finished hiding.
    Event<> onHide;

private:
    friend class TransientPopup;

    static PopupWindow& Create(std::string_view kind, std::string_view name);
    static Node& ShowPopup(PopupWindow& popup, PopupShowMethod method);
    static void ShowPopupWhenQueueEmpty(PopupWindow& popup);
};

}  // namespace pelora
