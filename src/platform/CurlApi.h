#pragma once
#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/SharedLibrary.h"

namespace yr {

// The part of libcurl the HTTP client uses, opened the first time a request is made (a run
// with no addresses set never loads it). Global set-up is done once here.
struct CurlApi {
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;

    // The process' one copy; null with `error` telling why when libcurl cannot be used.
    static const CurlApi* Get(std::string& error);

  private:
    std::unique_ptr<SharedLibrary> library_;
};

}  // namespace yr
