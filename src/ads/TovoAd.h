#pragma once
#include <string>

namespace yr {

// One house advert: where its clip streams from and the store page of the game it shows.
struct TovoAd {
    std::string videoURL;
    std::string appURL;
};

}  // namespace yr
