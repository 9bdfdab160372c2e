/*
 * Runs HTTP and file requests on one worker thread and hands the answers back on the thread that
 * polls. `Submit` queues a request under `mutex_` and wakes the worker; `Run` reads local files
 * itself or drives the transfer through libcurl, and `Finish` queues the outcome for `Poll`, which
 * calls the callbacks. The callbacks and the id counter are used without a lock, so submitting,
 * cancelling and polling belong on one thread. A result needs no lock of its own, because the
 * request changes sides through the locked queues.
 */
#include "platform/CurlHttpClient.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/CurlApi.h"
#include "platform/Log.h"

namespace yr {

// Held by shared pointers on both sides. The worker's map of active transfers keeps its own, so
// the raw pointers given to libcurl stay valid after `Cancel` has dropped the main thread's.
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
    // Set by `WriteBody` so that `FinishTransfers` can tell a refused body from any other write
    // error.
    bool tooLarge = false;
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<CurlHttpClient::Request*>(user);
    const size_t bytes = size * count;
    // A body of exactly `maxBody` bytes still passes; the chunk that would go past it is refused
    // whole.
    if (request->result.body.size() + bytes > request->maxBody) {
        request->tooLarge = true;
        return 0;  // ends the transfer
    }
    request->result.body.append(data, bytes);
    return bytes;
}

// libcurl calls this on the worker, so it only stores the numbers for `Poll` to pass on. The total
// is 0 while the size is unknown, and returning anything but 0 here could end the transfer.
int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* request = static_cast<CurlHttpClient::Request*>(user);
    request->received = static_cast<std::uint64_t>(now);
    request->total = static_cast<std::uint64_t>(total);
    return 0;
}

// A plain local file asked for with GET; anything else (file names on other hosts included) is
// libcurl's.
bool IsLocalFile(const CurlHttpClient::Request& request) {
    if (request.post || request.url.rfind("file://", 0) != 0) return false;
    const std::string rest = request.url.substr(7);
    return rest.rfind('/', 0) == 0 || rest.rfind("localhost/", 0) == 0;
}

// The path of a local file address, with %XX escapes decoded.
std::string LocalFilePath(const std::string& url) {
    std::string rest = url.substr(7);
    // Cuts the nine letters of "localhost" and keeps the slash, so the path stays absolute.
    if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Both hex digits must be there: "/a%20b" becomes "/a b", while a cut-off "%2" at the end
        // is kept as written.
        if (rest[i] == '%' && i + 2 < rest.size() &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            path += static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Limits{}) {}

CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {}

CurlHttpClient::~CurlHttpClient() {
    // No request was ever made, so there is neither a thread nor a multi handle to clean up.
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    Wake();
    worker_.join();
    // Only after the join: the worker uses the multi handle until `Run` returns, and detaches the
    // transfers still in it on its way out.
    if (multi_) api_->multi_cleanup(static_cast<CURLM*>(multi_.load()));
}

// The worker sleeps in one of two places, on `wake_` when idle or in `multi_poll` during
// transfers, so both are woken. A wake-up sent just before `multi_poll` starts is not lost; that
// poll then returns at once.
void CurlHttpClient::Wake() {
    wake_.notify_all();
    if (void* multi = multi_.load()) api_->multi_wakeup(static_cast<CURLM*>(multi));
}

// On the worker, for the first request that needs the network; false with `error` set when
// libcurl cannot be had.
bool CurlHttpClient::NetworkReady(std::string& error) {
    if (multi_) return true;
    // The first failure is kept, so later requests fail at once with the same reason and the log
    // tells it once.
    if (!networkError_.empty()) {
        error = networkError_;
        return false;
    }
    const CurlApi* api = CurlApi::Get(networkError_);
    void* multi = api ? api->multi_init() : nullptr;
    if (!multi) {
        if (networkError_.empty()) networkError_ = "libcurl could not start a transfer";
        Log::Info("No network requests: " + networkError_);
        error = networkError_;
        return false;
    }
    // `api_` is set before `multi_`, because `Wake` on the main thread takes a non-null `multi_`
    // as the sign that `api_` can be used.
    api_ = api;
    multi_ = multi;
    return true;
}

int CurlHttpClient::Submit(std::shared_ptr<Request> request, Callbacks callbacks) {
    request->id = next_++;
    request->maxBody = limits_.maxBodyBytes;
    // Both maps are filled before the request is queued, so `Poll` finds the entries however fast
    // the worker is.
    callbacks_[request->id] = std::move(callbacks);
    running_[request->id] = request;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(request);
    }
    // The worker comes with the first request.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    Wake();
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

// The callbacks go at once, so neither is called for this request from the next `Poll` on, even if
// its answer is already in `finished_`. The worker learns of it through `cancelled_` and drops the
// transfer in its own time.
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
        // Progress is told only when the count has moved since the last poll, so a request that
        // has received nothing stays silent.
        if (received == request->reported) continue;
        request->reported = received;
        found->second.progress(received, request->total);
    }
    std::deque<std::shared_ptr<Request>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taken out under the lock and handled after it, so a `done` callback may submit or cancel
        // requests, which take the same mutex.
        finished.swap(finished_);
    }
    for (auto& request : finished) {
        running_.erase(request->id);
        auto found = callbacks_.find(request->id);
        if (found == callbacks_.end()) continue;
        // Moved out and erased before the call, because `done` may change `callbacks_` itself.
        Callbacks callbacks = std::move(found->second);
        callbacks_.erase(found);
        if (callbacks.done) callbacks.done(request->result);
    }
}

void CurlHttpClient::Finish(std::shared_ptr<Request> request) {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back(std::move(request));
}

// A local file is read here, as libcurl would read it, without loading libcurl for it.
void CurlHttpClient::ReadLocalFile(Request& request) const {
    HttpResult& result = request.result;
    const std::string path = LocalFilePath(request.url);
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A folder can be opened as a stream too, so the file type is asked for as well.
    if (!in || ec || !std::filesystem::is_regular_file(path, ec)) {
        result.error = "Couldn't read a file:// file";
        return;
    }
    if (size > request.maxBody) {
        result.error = "the answer is larger than " + std::to_string(request.maxBody) + " bytes";
        return;
    }
    result.body.resize(static_cast<size_t>(size));
    if (!in.read(result.body.data(), static_cast<std::streamsize>(size))) {
        result.body.clear();
        result.error = "Couldn't read a file:// file";
        return;
    }
    // The total is stored before the received count, so a poll that sees the new count also sees
    // its total.
    request.total = size;
    request.received = size;
    result.ok = true;
}

void CurlHttpClient::StartTransfer(const std::shared_ptr<Request>& request,
                                   std::map<void*, std::shared_ptr<Request>>& active) {
    const CurlApi& curl = *api_;
    CURL* easy = curl.easy_init();
    request->easy = easy;
    curl.easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a server's redirect must not lead to a file on this machine.
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts, which does not go with a worker thread.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT, limits_.totalSeconds);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
    curl.easy_setopt(easy, CURLOPT_XFERINFODATA, request.get());
    if (request->post) {
        // libcurl keeps this pointer instead of copying the body, so `body` must not change until
        // the transfer is over.
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.c_str());
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->body.size()));
    }
    curl.multi_add_handle(static_cast<CURLM*>(multi_.load()), easy);
    active[easy] = request;
}

void CurlHttpClient::FinishTransfers(std::map<void*, std::shared_ptr<Request>>& active) {
    const CurlApi& curl = *api_;
    auto* multi = static_cast<CURLM*>(multi_.load());
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        auto found = active.find(easy);
        if (found == active.end()) continue;
        // A copy of its own, since erasing the map entry below would otherwise drop what may be
        // the last reference.
        std::shared_ptr<Request> request = found->second;
        HttpResult& result = request->result;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        // Read before the handle is removed below, which makes `message` invalid.
        const CURLcode code = message->data.result;
        // Tested first, because the refused write also comes back as an error code and would give
        // a vaguer reason.
        if (request->tooLarge) {
            result.error =
                "the answer is larger than " + std::to_string(request->maxBody) + " bytes";
            result.body.clear();
        } else if (code != CURLE_OK) {
            result.error = curl.easy_strerror(code);
        } else if (request->url.rfind("file:", 0) == 0) {
            result.ok = true;  // a file has no status
        } else if (result.status < 200 || result.status >= 300) {
            // The body is kept, so the caller can still read what the server said.
            result.error = "the server answered " + std::to_string(result.status);
        } else {
            result.ok = true;
        }
        // A handle must leave the multi handle before it is cleaned up.
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        active.erase(found);
        Finish(std::move(request));
    }
}

void CurlHttpClient::Run() {
    std::map<void*, std::shared_ptr<Request>> active;
    for (;;) {
        std::deque<std::shared_ptr<Request>> incoming;
        std::set<int> cancelled;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Without transfers under way there is nothing for libcurl to wait on.
            if (active.empty())
                wake_.wait(lock,
                           [this] { return stop_ || !incoming_.empty() || !cancelled_.empty(); });
            // On stop, requests still queued or under way are dropped without an answer.
            if (stop_) break;
            // Both are taken under one lock. `Submit` queues a request before giving out its id,
            // so a cancelled id is in this batch or already known to the worker.
            incoming.swap(incoming_);
            cancelled.swap(cancelled_);
        }
        for (auto& request : incoming) {
            if (cancelled.count(request->id)) continue;
            std::string error;
            if (IsLocalFile(*request)) {
                ReadLocalFile(*request);
                Finish(std::move(request));
            } else if (!NetworkReady(error)) {
                request->result.error = error;
                Finish(std::move(request));
            } else {
                StartTransfer(request, active);
            }
        }
        // Before the first network request there is no multi handle, and `active` is empty.
        if (!multi_) continue;
        const CurlApi& curl = *api_;
        auto* multi = static_cast<CURLM*>(multi_.load());
        for (auto it = active.begin(); it != active.end();) {
            if (cancelled.count(it->second->id)) {
                curl.multi_remove_handle(multi, static_cast<CURL*>(it->first));
                curl.easy_cleanup(static_cast<CURL*>(it->first));
                it = active.erase(it);
            } else {
                ++it;
            }
        }
        int running = 0;
        curl.multi_perform(multi, &running);
        FinishTransfers(active);
        // Sleeps until a socket is ready, `Wake` is called or 100 ms have passed, then looks for
        // new and cancelled requests again.
        if (!active.empty()) curl.multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    if (!multi_) return;
    for (auto& [easy, _] : active) {
        api_->multi_remove_handle(static_cast<CURLM*>(multi_.load()), static_cast<CURL*>(easy));
        api_->easy_cleanup(static_cast<CURL*>(easy));
    }
}

}  // namespace yr
