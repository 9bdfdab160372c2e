#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace yr {

// A class-wide event carrying an item index: listeners subscribe while enabled and are told in
// the order they subscribed. A listener may unsubscribe (or others) while it is being told.
class HighlightEvent {
  public:
    using Token = std::uint64_t;
    using Listener = std::function<void(int index)>;

    Token Subscribe(Listener listener) {
        Token token = ++lastToken_;
        listeners_.emplace_back(token, std::move(listener));
        return token;
    }
    void Unsubscribe(Token token) {
        std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
    }
    void Raise(int index) const {
        auto snapshot = listeners_;
        for (auto& [token, listener] : snapshot) {
            if (IsSubscribed(token)) listener(index);
        }
    }
    bool IsSubscribed(Token token) const {
        for (auto& l : listeners_) {
            if (l.first == token) return true;
        }
        return false;
    }
    size_t ListenerCount() const { return listeners_.size(); }

  private:
    std::vector<std::pair<Token, Listener>> listeners_;
    Token lastToken_ = 0;
};

}  // namespace yr
