#pragma once
#include <locale.h>

namespace yr {

// Holds the calling thread to the "C" locale while it lives. SDL's start sets the process'
// locale to the player's for a moment, and a thread reading numbers then ("0.5" under a comma
// locale) would read them wrong; a thread's own locale is not touched by that.
class ThreadClassicLocale {
  public:
    ThreadClassicLocale();
    ~ThreadClassicLocale();
    ThreadClassicLocale(const ThreadClassicLocale&) = delete;
    ThreadClassicLocale& operator=(const ThreadClassicLocale&) = delete;

  private:
    locale_t classic_ = nullptr;
    locale_t previous_ = nullptr;
};

}  // namespace yr
