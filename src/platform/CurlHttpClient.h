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
// look-ups, TLS and slow servers never touch the frame loop. The thread starts with the first
// request and libcurl with the first that needs the network (local files are read by the
// worker itself); without libcurl such requests fail with the reason. Only http, https and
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
    void Wake();
    void Run();
    bool NetworkReady(std::string& error);
    void Finish(std::shared_ptr<Request> request);
    void ReadLocalFile(Request& request) const;
    void StartTransfer(const std::shared_ptr<Request>& request,
                       std::map<void*, std::shared_ptr<Request>>& active);
    void FinishTransfers(std::map<void*, std::shared_ptr<Request>>& active);

    Limits limits_;
    std::mutex mutex_;
    std::deque<std::shared_ptr<Request>> incoming_;
    std::deque<std::shared_ptr<Request>> finished_;
    std::set<int> cancelled_;
    std::map<int, Callbacks> callbacks_;               // main thread only
    std::map<int, std::shared_ptr<Request>> running_;  // main thread's view, for progress
    std::condition_variable wake_;
    const CurlApi* api_ = nullptr;  // the worker's, once it needs the network
    std::string networkError_;      // the worker's
    std::atomic<void*> multi_{nullptr};
    bool stop_ = false;  // under the mutex
    int next_ = 1;
    std::thread worker_;
};

}  // namespace yr
