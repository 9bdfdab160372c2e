#include "platform/CurlHttpClient.h"

#include "platform/CurlApi.h"
#include "platform/Log.h"

namespace yr {

struct CurlHttpClient::Request {
    int id = 0;
    std::string url;
    bool post = false;
    std::string body;
    std::uint64_t maxBody = 0;
    // Written by the worker, read by the main thread.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> total{0};
    std::uint64_t reported = 0;  // main thread only
    HttpResult result;
    CURL* easy = nullptr;
    bool tooLarge = false;
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<CurlHttpClient::Request*>(user);
    const size_t bytes = size * count;
    if (request->result.body.size() + bytes > request->maxBody) {
        request->tooLarge = true;
        return 0;  // ends the transfer
    }
    request->result.body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* request = static_cast<CurlHttpClient::Request*>(user);
    request->received = static_cast<std::uint64_t>(now);
    request->total = static_cast<std::uint64_t>(total);
    return 0;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Limits{}) {}

CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {}

CurlHttpClient::~CurlHttpClient() {
    if (!multi_) return;
    stop_ = true;
    api_->multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    api_->multi_cleanup(static_cast<CURLM*>(multi_));
}

// The library and the worker come with the first request.
bool CurlHttpClient::Started() {
    if (multi_) return true;
    if (!startError_.empty()) return false;
    api_ = CurlApi::Get(startError_);
    if (api_) multi_ = api_->multi_init();
    if (!multi_) {
        if (startError_.empty()) startError_ = "libcurl could not start a transfer";
        Log::Error("No network requests: " + startError_);
        return false;
    }
    worker_ = std::thread([this] { Run(); });
    return true;
}

int CurlHttpClient::Submit(std::shared_ptr<Request> request, Callbacks callbacks) {
    request->id = next_++;
    request->maxBody = limits_.maxBodyBytes;
    callbacks_[request->id] = std::move(callbacks);
    running_[request->id] = request;
    if (!Started()) {  // fails on the next poll, as any other request that cannot be made
        request->result.error = startError_;
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.push_back(request);
        return request->id;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(request);
    }
    api_->multi_wakeup(static_cast<CURLM*>(multi_));
    return request->id;
}

int CurlHttpClient::PostForm(const std::string& url, const FormFields& fields, HttpCallback done) {
    auto request = std::make_shared<Request>();
    request->url = url;
    request->post = true;
    request->body = EncodeForm(fields);
    return Submit(std::move(request), {std::move(done), {}});
}

int CurlHttpClient::Get(const std::string& url, HttpCallback done, HttpProgress progress) {
    auto request = std::make_shared<Request>();
    request->url = url;
    return Submit(std::move(request), {std::move(done), std::move(progress)});
}

void CurlHttpClient::Cancel(int request) {
    callbacks_.erase(request);
    running_.erase(request);
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_.insert(request);
}

void CurlHttpClient::Poll() {
    // Called every frame; with nothing asked there is nothing to hear, and no lock to take.
    // (A cancelled request that finishes meanwhile waits for the next busy poll to be dropped.)
    if (running_.empty()) return;
    for (auto& [id, request] : running_) {
        auto found = callbacks_.find(id);
        if (found == callbacks_.end() || !found->second.progress) continue;
        const std::uint64_t received = request->received;
        if (received == request->reported) continue;
        request->reported = received;
        found->second.progress(received, request->total);
    }
    std::deque<std::shared_ptr<Request>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished.swap(finished_);
    }
    for (auto& request : finished) {
        running_.erase(request->id);
        auto found = callbacks_.find(request->id);
        if (found == callbacks_.end()) continue;
        Callbacks callbacks = std::move(found->second);
        callbacks_.erase(found);
        if (callbacks.done) callbacks.done(request->result);
    }
}

void CurlHttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    const CurlApi& curl = *api_;
    std::map<CURL*, std::shared_ptr<Request>> active;
    while (!stop_) {
        std::deque<std::shared_ptr<Request>> incoming;
        std::set<int> cancelled;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            incoming.swap(incoming_);
            cancelled.swap(cancelled_);
        }
        for (auto& request : incoming) {
            if (cancelled.count(request->id)) continue;
            CURL* easy = curl.easy_init();
            request->easy = easy;
            curl.easy_setopt(easy, CURLOPT_URL, request->url.c_str());
            curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
            curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
            curl.easy_setopt(easy, CURLOPT_TIMEOUT, limits_.totalSeconds);
            curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
            curl.easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
            curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
            curl.easy_setopt(easy, CURLOPT_XFERINFODATA, request.get());
            if (request->post) {
                curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.c_str());
                curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                                 static_cast<long>(request->body.size()));
            }
            curl.multi_add_handle(multi, easy);
            active[easy] = request;
        }
        for (auto it = active.begin(); it != active.end();) {
            if (cancelled.count(it->second->id)) {
                curl.multi_remove_handle(multi, it->first);
                curl.easy_cleanup(it->first);
                it = active.erase(it);
            } else {
                ++it;
            }
        }
        int running = 0;
        curl.multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            auto found = active.find(easy);
            if (found == active.end()) continue;
            std::shared_ptr<Request> request = found->second;
            HttpResult& result = request->result;
            curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
            const CURLcode code = message->data.result;
            if (request->tooLarge) {
                result.error =
                    "the answer is larger than " + std::to_string(request->maxBody) + " bytes";
                result.body.clear();
            } else if (code != CURLE_OK) {
                result.error = curl.easy_strerror(code);
            } else if (request->url.rfind("file:", 0) == 0) {
                result.ok = true;  // a file has no status
            } else if (result.status < 200 || result.status >= 300) {
                result.error = "the server answered " + std::to_string(result.status);
            } else {
                result.ok = true;
            }
            curl.multi_remove_handle(multi, easy);
            curl.easy_cleanup(easy);
            active.erase(found);
            std::lock_guard<std::mutex> lock(mutex_);
            finished_.push_back(std::move(request));
        }
        curl.multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (auto& [easy, _] : active) {
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
    }
}

}  // namespace yr
