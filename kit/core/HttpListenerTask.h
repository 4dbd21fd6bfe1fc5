#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace sv {

// A one-request local HTTP listener (a sign-in redirect, say). It listens on 127.0.0.1 only,
// whatever host the address names, answers the first request that carries query parameters
// with "You can safely close this window now." and hands those parameters to the callback
// on the main thread. The task fails when the port cannot be taken and ends cancelled when
// the listener is stopped first. Main thread only.
class HttpListenerTask {
public:
    using Parameters = std::map<std::string, std::string>;

    // `url` is "http://<host>:<port>/..."; port 0 takes a free one (see BoundPort).
    static Task<> ListenAsync(const std::string& url, std::function<void(Parameters)> callback,
                              CancellationToken token = {});
    // The port of the last listener started (tests use port 0).
    static int BoundPort();
    static Parameters ParseQuery(const std::string& target);
    // Stops every listener and joins its thread (the kit's shutdown); their tasks end
    // cancelled.
    static void StopAll();
    // Listeners whose threads are not joined yet.
    static std::size_t RunningCount();
};

}  // namespace sv
