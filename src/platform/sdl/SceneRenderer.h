#pragma once
#include <unordered_map>
#include <vector>

#include "platform/sdl/DrawBox.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/PaintKinds.h"
#include "platform/sdl/ViewTransform.h"
#include "platform/sdl/WidgetPainter.h"

namespace yr {

class Scene;
class Node;
class Camera;
class Animator;

// Draws a scene: every active node back to front, canvas nodes in canvas pixels and world
// nodes through the camera, with the Animator states played as tweens on their subtrees.
// The item being dragged is drawn last so that it passes over the other slots. Reads the
// scene and changes nothing. A frame is first recorded as a draw list; it is then played
// whole, or only where it differs from the frame before (the window keeps its last frame).
class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);

    // The whole frame, letterbox bars included.
    void Draw(const Scene& scene, const ViewTransform& view);
    // Records the frame and plays only the parts that differ from the frame recorded before
    // it, which must be what the output shows; returns those parts (empty: nothing to show).
    std::vector<SDL_Rect> DrawChanges(const Scene& scene, const ViewTransform& view,
                                      int outputWidth, int outputHeight);
    // Records the frame and tells whether it differs from the one before (without drawing).
    bool Changed(const Scene& scene, const ViewTransform& view, int outputWidth, int outputHeight);
    // Paints, several at once, the pictures the next frame will need (the first frame's).
    void Prepaint(const Scene& scene, const ViewTransform& view);
    // Only notes them, in the caches' collections (Prepaint's first half): a renderer without
    // an SDL renderer does so on another thread, before the window is open.
    void CollectFirstFrame(const Scene& scene, const ViewTransform& view);
    // Plays the frame recorded last, whole.
    void PlayLast();
    // The next frame looks at every node (the player pressed, moved or typed): what answers
    // the player shows at once.
    void LookAtEverything() { lookAtAll_ = true; }
    // A node that drew the same for a sixth of a second is looked at once in this many frames.
    static constexpr uint64_t kLookEvery = 4;
    // The software renderer's own target, written to directly where it can be (null: none).
    void DrawDirectlyInto(SDL_Surface* surface) { direct_ = surface; }
    // The frame recorded last.
    const std::vector<DrawList::Command>& Commands() const { return list_.Commands(); }
    // Where a node was drawn in the last frame (output pixels, before its picture was put on
    // whole pixels); false when it was not.
    bool LastBox(const Node* node, SDL_FRect& out) const;
    // Its opacity in the last frame, and the scroll view's window it was clipped to, if any.
    float LastAlpha(const Node* node) const;
    bool LastClip(const Node* node, SDL_Rect& out) const;
    WidgetPainter& Painter() { return painter_; }

  private:
    struct Affine {  // p → p × s + t, in output pixels, with an opacity
        float s = 1.0f;
        Vec2 t;
        float alpha = 1.0f;
    };
    struct Measured {
        Affine affine;
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};
        bool childClipped = false;
        SDL_Rect childClip{0, 0, 0, 0};
        DrawBox box;
        Vec2 worldPosition, worldScale{1.0f, 1.0f};
        bool worldSpace = false;
        uint64_t frame = 0;  // the frame it was measured in
    };
    // What a node drew when it was last painted, and what that depended on: drawn again from
    // here while nothing of it changed.
    struct Kept {
        bool valid = false;
        uint64_t inputs = 0;
        uint64_t picturesDropped = 0, textsDropped = 0;  // the caches then
        DrawList::Fragment fragment;
    };
    struct NodeState {
        Measured m;
        Kept kept;
        // The painted kinds of its components, one by one, as of a structure of the scene:
        // components of no kind (the game's behaviours) are not looked at again.
        std::vector<uint16_t> kinds;
        uint16_t allKinds = 0;
        uint64_t kindsVersion = 0;
        uint64_t where = 0;       // a digest of what was measured
        bool moved = false;       // measured otherwise than the frame before
        bool passedOver = false;  // this frame: drawn as before without a look
        uint32_t quiet = 0;       // frames in a row it drew the same
    };
    static constexpr uint32_t kQuietFrames = 10;
    static constexpr float kFadeSteps = 16.0f;
    bool MayPassOver(const Node& node, const NodeState& state, const NodeState* parent) const;
    static uint64_t DigestOf(const Measured& m);
    void LearnKinds(const Node& node, NodeState& state);
    NodeState& Measure(const Node& node, const Camera* camera, const ViewTransform& view,
                       double time);
    void DrawOne(const Node& node, NodeState& state);
    bool Reusable(const Kept& kept, uint64_t inputs) const;
    void ApplyClip(const Measured& state);
    void Record(const Scene& scene, const ViewTransform& view);
    void RecordNodes(const Scene& scene, const ViewTransform& view);
    void RecordBackdrop(const ViewTransform& view);
    static void StampNow();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    DrawList list_, previous_;
    WidgetPainter painter_;
    std::unordered_map<const Node*, NodeState> states_;
    std::vector<NodeState*> measured_;                           // this frame's, in drawing order
    std::vector<std::pair<const Node*, NodeState*>> lastOrder_;  // the last frame's
    std::vector<std::pair<const Node*, NodeState*>> path_;  // the node measured and its parents
    uint64_t frame_ = 0;
    std::unordered_map<const Animator*, double> closing_, closingNow_;  // close tween starts
    bool clipOn_ = false;
    SDL_Rect clipNow_{0, 0, 0, 0};
    SDL_Surface* direct_ = nullptr;
    ViewTransform lastView_;
    bool recorded_ = false;
    bool passingOver_ = false;
    bool lookAtAll_ = false;
    PaintKinds kinds_;
};

}  // namespace yr
