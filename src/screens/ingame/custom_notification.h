#pragma once

#include "engine/graphics/image.h"
#include "engine/screens/toast_feed.h"
#include "engine/text/label.h"

namespace pelora {

/// Puts a notification on a toast: its two texts, and the `Sprite` among its properties.
class CustomNotification : public Component, public ToastRenderer {
public:
    static constexpr char kIcon[] = "icon";

    void SetNotification(ToastFeed& /*feed*/, const ToastNotification& notification) override {
        title->SetText(notification.title);
        description->SetText(notification.description);
        const auto picture = notification.properties.find(kIcon);
        if (picture != notification.properties.end()) icon->sprite = std::any_cast<Sprite>(picture->second);
    }

    Handle<Label> title;
    Handle<Label> description;
    Handle<Image> icon;
};

}  // namespace pelora
