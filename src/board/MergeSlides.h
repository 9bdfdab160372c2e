#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Vec2.h"

namespace yr {

class CenterToObject;
class Image;
class Node;

// Shows the forge upgrade's clean-up merges as items sliding onto their twins: the merge itself
// is done at once, and a picture of the item glides from the emptied slot onto the merged one.
class MergeSlides : public Component {
  public:
    static constexpr float kSeconds = 0.3f;

    std::vector<Image*> ghosts;  // children of the board, hidden while unused

    void Play(const std::string& sprite, const CenterToObject& from, const CenterToObject& to);
    void Update() override;
    int Playing() const;

  private:
    struct Slide {
        Vec2 from, to;
        float t = 1.0f;
    };
    std::vector<Slide> slides_;
    size_t next_ = 0;
};

}  // namespace yr
