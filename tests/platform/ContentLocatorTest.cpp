#include "platform/ContentLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yr {
namespace {

// Beside the program, then below the prefix it sits in, then the prefix it was built for:
// never the current folder, never the source tree.
TEST(ContentLocator, LooksFromTheProgramNeverFromTheCurrentFolder) {
    const std::vector<std::string> places = ContentLocator::Places("/opt/games/bin/yarrowen");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], "/opt/games/bin/content");
    EXPECT_EQ(places[1], "/opt/games/share/yarrowen/content");
    const std::string installed = "/share/yarrowen/content";
    EXPECT_EQ(places[2].front(), '/');
    EXPECT_EQ(places[2].substr(places[2].size() - installed.size()), installed);
    for (const std::string& place : places)
        EXPECT_EQ(place.find(YARROWEN_SOURCE_CONTENT_DIR), std::string::npos) << place;
    EXPECT_EQ(ContentLocator::Find("/given/content"), "/given/content");
}

}  // namespace
}  // namespace yr
