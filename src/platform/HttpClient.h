#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace yr {

// How one request ended. `ok` only for an answer with a 2xx status: an error status or no
// answer at all is a failure the caller must treat as one.
struct HttpResult {
    bool ok = false;
    long status = 0;  // 0 when no answer came
    std::string body;
    std::string error;  // what went wrong, for the log
};

using HttpCallback = std::function<void(const HttpResult&)>;
using HttpProgress = std::function<void(std::uint64_t received, std::uint64_t total)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Posts forms and fetches files without ever holding up a frame: requests run elsewhere and
// their callbacks run in `Poll`, which the game calls once a frame on the main thread.
class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // A URL-encoded form post; every key and value is encoded.
    virtual int PostForm(const std::string& url, const FormFields& fields, HttpCallback done) = 0;
    virtual int Get(const std::string& url, HttpCallback done, HttpProgress progress = {}) = 0;
    // Forgets a request: its callback never runs.
    virtual void Cancel(int request) = 0;
    virtual void Poll() = 0;

    // "a b&c" -> "a+b%26c" style encoding of a whole form.
    static std::string EncodeForm(const FormFields& fields);
    static std::string Encode(const std::string& text);
};

// For runs that must not reach any server: every request fails at the next poll.
class OfflineHttpClient : public HttpClient {
  public:
    int PostForm(const std::string& url, const FormFields& fields, HttpCallback done) override;
    int Get(const std::string& url, HttpCallback done, HttpProgress progress = {}) override;
    void Cancel(int request) override;
    void Poll() override;

    std::vector<std::string> requestedUrls;

  private:
    int Queue(const std::string& url, HttpCallback done);
    std::vector<std::pair<int, HttpCallback>> pending_;
    int next_ = 1;
};

}  // namespace yr
