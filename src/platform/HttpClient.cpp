/*
 * Encodes form fields for posting and gives the client used when no server may be reached. There,
 * posts and gets share one queue that records the URL and hands out a number, and the next poll
 * answers the waiting callbacks with one failed result.
 */
#include "platform/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace yr {

std::string HttpClient::Encode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, because a negative char is undefined for isalnum and would index kHex below 0.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first: '&' is 0x26 and becomes "%26".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body += Encode(key) + "=" + Encode(value);
    }
    return body;
}

int OfflineHttpClient::Queue(const std::string& url, HttpCallback done) {
    requestedUrls.push_back(url);
    pending_.emplace_back(next_, std::move(done));
    return next_++;
}

int OfflineHttpClient::PostForm(const std::string& url, const FormFields&, HttpCallback done) {
    return Queue(url, std::move(done));
}

int OfflineHttpClient::Get(const std::string& url, HttpCallback done, HttpProgress) {
    return Queue(url, std::move(done));
}

void OfflineHttpClient::Cancel(int request) {
    std::erase_if(pending_, [request](const auto& p) { return p.first == request; });
}

void OfflineHttpClient::Poll() {
    // Taken out first, so a request queued by a callback waits for the next poll.
    auto due = std::move(pending_);
    pending_.clear();
    HttpResult result;
    result.error = "no network in this run";
    for (auto& [id, done] : due)
        if (done) done(result);
}

}  // namespace yr
