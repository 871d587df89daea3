#pragma once
// What to fetch: an http(s) address or a file name (read as Files reads it), with the
// method and the body of a POST.

#include <string>

namespace platform {

struct URLRequest {
    std::string url;
    std::string method = "GET";
    std::string data;
    std::string contentType = "application/x-www-form-urlencoded";

    URLRequest() = default;
    URLRequest(std::string address) : url(std::move(address)) {}
};

}  // namespace platform
