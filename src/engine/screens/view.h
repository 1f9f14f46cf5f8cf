#pragma once

#include <string>
#include <vector>

#include "engine/screens/screen_element.h"

namespace pelora {

/// A whole screen, named after its node, that game events show and hide. It fades in, and goes at once.
/// Its layout leaves the node active: a view that does not start shown hides itself before anything is enabled.
class View : public ScreenElement {
public:
    /// The view that was shown last and is still visible, if any.
    static View* Current();

    void Show(bool instant = false);
    void Hide(bool instant = true) { BeginHide(instant); }

    void OnCreate() override;
    void OnEnable() override;

    bool startsShown = false;
    std::vector<std::string> showOn;
    std::vector<std::string> hideOn;

private:
    Tween UsualShow() override;
    Tween UsualHide() override { return {}; }
};

/// A panel, named after its node, that slides in from outside the screen. Opening is its show, closing its hide.
class Drawer : public ScreenElement {
public:
    static Drawer* Find(std::string_view name);

    void Open(bool instant = false) { BeginShow(instant); }
    void Close(bool instant = false) { BeginHide(instant); }
    bool Closed() const { return !Visible(); }

    void OnCreate() override;

    /// From where the layout has put the node to where it waits while closed.
    Vec2 closedOffset{0, 400};

private:
    Tween UsualShow() override;
    Tween UsualHide() override;

    Vec2 openPosition_{};
};

}  // namespace pelora
