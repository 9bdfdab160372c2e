#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "platform/HttpClient.h"

namespace yr {

struct CurlApi;

// The real client: libcurl's multi interface on a worker thread of its own, so that name
// look-ups, TLS and slow servers never touch the frame loop. The library and the thread start
// with the first request; without libcurl every request fails with the reason. Only http, https and
// file addresses are taken; answers past `maxBodyBytes` fail instead of filling memory.
class CurlHttpClient : public HttpClient {
  public:
    struct Limits {
        long connectSeconds = 10;
        long totalSeconds = 60;
        std::uint64_t maxBodyBytes = 64ull << 20;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Limits limits);
    ~CurlHttpClient() override;

    int PostForm(const std::string& url, const FormFields& fields, HttpCallback done) override;
    int Get(const std::string& url, HttpCallback done, HttpProgress progress = {}) override;
    void Cancel(int request) override;
    void Poll() override;

    struct Request;

  private:
    struct Callbacks {
        HttpCallback done;
        HttpProgress progress;
    };
    int Submit(std::shared_ptr<Request> request, Callbacks callbacks);
    bool Started();
    void Run();

    Limits limits_;
    std::mutex mutex_;
    std::deque<std::shared_ptr<Request>> incoming_;
    std::deque<std::shared_ptr<Request>> finished_;
    std::set<int> cancelled_;
    std::map<int, Callbacks> callbacks_;               // main thread only
    std::map<int, std::shared_ptr<Request>> running_;  // main thread's view, for progress
    const CurlApi* api_ = nullptr;
    std::string startError_;
    void* multi_ = nullptr;
    std::atomic<bool> stop_{false};
    int next_ = 1;
    std::thread worker_;
};

}  // namespace yr
