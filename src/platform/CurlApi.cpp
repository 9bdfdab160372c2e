/*
 * Loads libcurl at run time and hands out a table of its functions. The first call to `Get` opens
 * the library, binds each function and runs libcurl's global set-up, all under `std::call_once`;
 * later calls return the same table or the same failure, since a failed load is not tried again.
 */
#include "platform/CurlApi.h"

#include <mutex>

namespace yr {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

}  // namespace

const CurlApi* CurlApi::Get(std::string& error) {
    static std::once_flag once;
    static std::unique_ptr<CurlApi> api;
    static std::string failure;
    std::call_once(once, [] {
        auto loaded = std::make_unique<CurlApi>();
        loaded->library_ = SharedLibrary::Open(kSoname, failure);
        const SharedLibrary* lib = loaded->library_.get();
        decltype(&curl_global_init) global_init = nullptr;
        // Stops at the first symbol that cannot be bound, so one missing function makes the whole
        // table unavailable.
        const bool bound =
            lib && lib->Bind(global_init, "curl_global_init", failure) &&
            lib->Bind(loaded->multi_init, "curl_multi_init", failure) &&
            lib->Bind(loaded->multi_cleanup, "curl_multi_cleanup", failure) &&
            lib->Bind(loaded->multi_wakeup, "curl_multi_wakeup", failure) &&
            lib->Bind(loaded->multi_add_handle, "curl_multi_add_handle", failure) &&
            lib->Bind(loaded->multi_remove_handle, "curl_multi_remove_handle", failure) &&
            lib->Bind(loaded->multi_perform, "curl_multi_perform", failure) &&
            lib->Bind(loaded->multi_info_read, "curl_multi_info_read", failure) &&
            lib->Bind(loaded->multi_poll, "curl_multi_poll", failure) &&
            lib->Bind(loaded->easy_init, "curl_easy_init", failure) &&
            lib->Bind(loaded->easy_cleanup, "curl_easy_cleanup", failure) &&
            lib->Bind(loaded->easy_setopt, "curl_easy_setopt", failure) &&
            lib->Bind(loaded->easy_getinfo, "curl_easy_getinfo", failure) &&
            lib->Bind(loaded->easy_strerror, "curl_easy_strerror", failure);
        if (!bound) return;
        if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = "libcurl could not be set up";
            return;
        }
        // Published only when complete: the early returns leave `api` null and drop the
        // half-filled table, so callers need not check single functions.
        api = std::move(loaded);
    });
    // On success `error` is left as the caller passed it.
    if (!api) error = failure;
    return api.get();
}

}  // namespace yr
