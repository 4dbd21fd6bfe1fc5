#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sv {

// One outgoing HTTP request. Only http and https addresses are accepted.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 10.0f;
};

}  // namespace sv
