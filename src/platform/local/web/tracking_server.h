#pragma once

#include "platform/local/recent.h"
#include "platform/local/web/web_services.h"

namespace pelora {

/// The tracking server under "/tracking/": `Service<TrackingServer>()`. It gives a new installation its tracking id,
/// and keeps the forms that it is posted in this run's memory.
class TrackingServer {
public:
    struct Report {
        /// The path below "/tracking/": "openApp/", "level_end".
        std::string name;
        FormFields form;

        bool operator==(const Report&) const = default;
    };

    explicit TrackingServer(WebServices& services);

    const std::deque<Report>& Reports() const { return reports_.Items(); }

private:
    WebReply Receive(const WebRequest& request);

    Recent<Report> reports_;
};

}  // namespace pelora
