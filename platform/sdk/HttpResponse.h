#pragma once

#include <string>

namespace sv {

// The outcome of one request: a transport error (no answer, timeout, refused), or the
// server's status and body.
struct HttpResponse {
    long statusCode = 0;  // 0 when no answer arrived
    std::string body;
    std::string error;  // empty when an answer arrived
    bool timedOut = false;

    bool HasAnswer() const { return error.empty(); }
    // An answer with a 2xx status.
    bool IsSuccess() const { return HasAnswer() && statusCode >= 200 && statusCode < 300; }
};

}  // namespace sv
