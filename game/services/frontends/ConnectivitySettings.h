#pragma once

#include <string>

namespace sv {

// Where the connectivity probes go, from "Settings/connectivity": "pingHost" (a host or
// address) and "requestUrl" (a page answering 200). Empty, the probes stay on the device.
struct ConnectivitySettings {
    static constexpr const char* kPath = "Settings/connectivity";

    std::string pingHost;
    std::string requestUrl;

    template <class V>
    void Visit(V& v) {
        v("pingHost", pingHost);
        v("requestUrl", requestUrl);
    }

    // No file means no addresses; a broken one is logged and gives none either.
    static ConnectivitySettings Read();
};

}  // namespace sv
