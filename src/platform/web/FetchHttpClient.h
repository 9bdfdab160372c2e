#pragma once
#include <deque>
#include <map>
#include <string>

#include "platform/HttpClient.h"

struct emscripten_fetch_t;

namespace yr {

// The browser's side of HTTP: requests go out through the page's fetch (emscripten_fetch),
// whose answers arrive between frames and are handed to the game in `Poll`, as the desktop's
// worker thread hands them over. A file:/// address (the house advert's clips shipped with
// the content) is read from the page's own files.
class FetchHttpClient : public HttpClient {
  public:
    FetchHttpClient() = default;
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    int PostForm(const std::string& url, const FormFields& fields, HttpCallback done) override;
    int Get(const std::string& url, HttpCallback done, HttpProgress progress = {}) override;
    void Cancel(int request) override;
    void Poll() override;

  private:
    struct Request {
        HttpCallback done;
        HttpProgress progress;
        std::string body;  // kept alive while the form is sent
        emscripten_fetch_t* fetch = nullptr;
    };
    struct Finished {
        int id;
        HttpResult result;
    };
    int Start(const std::string& url, const char* method, std::string body, HttpCallback done,
              HttpProgress progress);
    static void Succeeded(emscripten_fetch_t* fetch);
    static void Failed(emscripten_fetch_t* fetch);
    static void Progressed(emscripten_fetch_t* fetch);
    void Finish(emscripten_fetch_t* fetch, bool answered);

    std::map<int, Request> requests_;
    std::deque<Finished> finished_;
    int next_ = 1;
};

}  // namespace yr
