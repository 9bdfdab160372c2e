#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Threads.h"
#include "platform/Time.h"
#include "platform/TweenRegistry.h"

namespace yr {
namespace {

bool Inside(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

// A canvas node as wide as the canvas is a backdrop (the wall, a bar, a screen's shade): in a
// window wider than the game it reaches the window's sides.
bool SpansCanvasWidth(float centreX, float width, float rotation) {
    return rotation == 0.0f && std::fabs(width - ViewTransform::kCanvasWidth) < 0.5f &&
           std::fabs(centreX - ViewTransform::kCanvasWidth / 2) < 0.5f;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), painter_(list_, textures, texts) {}

SceneRenderer::NodeState& SceneRenderer::Measure(const Node& node, const Camera* camera,
                                                 const ViewTransform& view, double time) {
    // The drawing order goes depth first: the parent was measured just before, on the path.
    while (!path_.empty() && path_.back().first != node.Parent()) path_.pop_back();
    const NodeState* parentState = path_.empty() ? nullptr : path_.back().second;
    const Measured* parent = parentState ? &parentState->m : nullptr;
    // The drawing order mostly stands from frame to frame: the state at the same place in the
    // last frame's order is tried before the map.
    NodeState* known =
        measured_.size() < lastOrder_.size() && lastOrder_[measured_.size()].first == &node
            ? lastOrder_[measured_.size()].second
            : nullptr;
    NodeState& slot = known ? *known : states_[&node];
    if (MayPassOver(node, slot, parentState)) {
        slot.m.frame = frame_;
        slot.passedOver = true;
        slot.moved = false;
        path_.push_back({&node, &slot});
        return slot;
    }
    slot.passedOver = false;
    Measured state;
    if (parent) {
        state.affine = parent->affine;
        state.clipped = parent->childClipped;
        state.clip = parent->childClip;
        // As Node works them out, from the parent's instead of walking up again.
        state.worldPosition = parent->worldPosition + node.position * parent->worldScale;
        state.worldScale = parent->worldScale * node.scale;
        state.worldSpace = parent->worldSpace || node.space == Space::World;
    } else {
        state.worldPosition = node.WorldPosition();
        state.worldScale = node.WorldScale();
        state.worldSpace = node.EffectiveSpace() == Space::World;
    }
    Vec2 centre = state.worldPosition;
    const Vec2 scale = state.worldScale;
    Vec2 size{node.size.x * std::fabs(scale.x), node.size.y * std::fabs(scale.y)};
    const bool world = state.worldSpace && camera;
    if (world) {
        centre = camera->WorldToCanvas(centre);
        size = size * camera->pixelsPerUnit;
    }
    Vec2 c = view.ToOutput(centre);
    Vec2 s = size * view.scale;
    if (!world && view.Wider() && SpansCanvasWidth(centre.x, size.x, node.rotation)) {
        c.x = view.outputWidth / 2.0f;
        s.x = static_cast<float>(view.outputWidth);
    }

    LearnKinds(node, slot);
    const Animator* animator = nullptr;
    const ScrollView* scrollView = nullptr;
    if (slot.allKinds & (PaintKinds::kAnimator | PaintKinds::kScrollView)) {
        const auto& components = node.Components();
        for (size_t i = 0; i < components.size(); ++i) {
            const uint16_t kinds = slot.kinds[i];
            if ((kinds & PaintKinds::kAnimator) && !animator)
                animator = static_cast<const Animator*>(components[i].get());
            if ((kinds & PaintKinds::kScrollView) && !scrollView)
                scrollView = static_cast<const ScrollView*>(components[i].get());
        }
    }
    // This node's own tween applies first, then those of its ancestors.
    if (const Animator* anim = animator; anim && anim->Enabled() && !anim->State().empty()) {
        static const std::string kClose = "Close";
        const std::string* stateName = &anim->State();
        double start = anim->StateStartTime();
        // A screen closes by clearing its "Open" flag: play "Close" from the frame that
        // first shows the flag cleared.
        if (*stateName == "Open" && !anim->GetBool("Open")) {
            auto seen = closing_.find(anim);
            start = seen != closing_.end() ? seen->second : time;
            closingNow_[anim] = start;
            stateName = &kClose;
        }
        TweenEffect e = TweenRegistry::Global().Effect(*stateName, time - start);
        Affine own{e.scale, c * (1 - e.scale) + e.offset * view.scale, e.alpha};
        Affine& parent = state.affine;
        state.affine = {own.s * parent.s, own.t * parent.s + parent.t, own.alpha * parent.alpha};
    }
    const Affine& a = state.affine;
    Vec2 ac = c * a.s + a.t;
    Vec2 as = s * a.s;
    // Whole pixels: a picture is painted at the size it is shown and copied as it is. The size
    // is rounded apart from the place, so that equal boxes anywhere share one picture.
    const float w = std::round(as.x), h = std::round(as.y);
    state.box.rect = {std::round(ac.x - w / 2), std::round(ac.y - h / 2), w, h};
    state.box.exact = {ac.x - as.x / 2, ac.y - as.y / 2, as.x, as.y};
    // Fades move in steps the eye does not tell apart: a number fading out over half a second
    // is drawn anew every other frame, not on each one for a change of a shade.
    state.box.alpha = std::round(a.alpha * kFadeSteps) / kFadeSteps;
    state.box.angle = node.rotation;
    state.box.pxScale = view.scale * a.s;
    state.box.flipX = scale.x < 0;
    state.box.nodeScaleY = scale.y;
    state.box.time = time;

    state.childClipped = state.clipped;
    state.childClip = state.clip;
    // A scroll view's own picture is not clipped; what it holds is.
    if (scrollView && scrollView->Enabled()) {
        const SDL_FRect& r = state.box.rect;
        SDL_Rect mine{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                      static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
        state.childClip = state.clipped ? Intersect(state.clip, mine) : mine;
        state.childClipped = true;
    }
    state.frame = frame_;
    const uint64_t where = DigestOf(state);
    slot.moved = where != slot.where;
    slot.where = where;
    slot.m = state;
    path_.push_back({&node, &slot});
    return slot;
}

// A node that has drawn the same for a while is looked at every few frames only, each on a
// frame of its own, while its parent stands still and nothing is being pointed or typed at:
// such a node changes when something else of the game sets it, and shows it a few frames
// later at most. What moves or fades is looked at every frame.
bool SceneRenderer::MayPassOver(const Node& node, const NodeState& state,
                                const NodeState* parent) const {
    if (!passingOver_ || !state.kept.valid || state.quiet < kQuietFrames) return false;
    if (state.m.frame + 1 != frame_ || (parent && parent->moved)) return false;
    const uint64_t turn = (reinterpret_cast<uintptr_t>(&node) >> 4) + frame_;
    return turn % kLookEvery != 0;
}

uint64_t SceneRenderer::DigestOf(const Measured& m) {
    Digest d;
    d.Add(m.box.rect.x).Add(m.box.rect.y).Add(m.box.rect.w).Add(m.box.rect.h).Add(m.box.alpha);
    d.Add(m.box.exact.x).Add(m.box.exact.y).Add(m.box.exact.w).Add(m.box.exact.h);
    d.Add(m.box.angle).Add(m.box.pxScale).Add(m.box.flipX).Add(m.box.nodeScaleY);
    d.Add(m.affine.s).Add(m.affine.t.x).Add(m.affine.t.y).Add(m.affine.alpha);
    d.Add(m.clipped).Add(m.clip).Add(m.childClipped).Add(m.childClip);
    d.Add(m.worldPosition.x).Add(m.worldPosition.y).Add(m.worldScale.x).Add(m.worldScale.y);
    d.Add(m.worldSpace);
    return d.Value();
}

void SceneRenderer::LearnKinds(const Node& node, NodeState& state) {
    const auto& components = node.Components();
    if (state.kindsVersion == Scene::StructureVersion() && state.kinds.size() == components.size())
        return;
    state.kinds.clear();
    state.allKinds = 0;
    for (const auto& c : components) {
        state.kinds.push_back(kinds_.Of(*c));
        state.allKinds |= state.kinds.back();
    }
    state.kindsVersion = Scene::StructureVersion();
}

void SceneRenderer::ApplyClip(const Measured& state) {
    bool want = state.clipped;
    if (want == clipOn_ && (!want || SDL_RectEquals(&state.clip, &clipNow_))) return;
    clipOn_ = want;
    clipNow_ = state.clip;
    list_.SetClip(want ? &state.clip : nullptr);
}

// A node whose widgets, box and clip are as when it was last painted draws what it drew then,
// without painting it anew.
void SceneRenderer::DrawOne(const Node& node, NodeState& state) {
    const Measured& m = state.m;
    Kept& kept = state.kept;
    if (m.box.alpha <= 0.003f || !(state.allKinds & PaintKinds::kPainted)) {
        // Nothing of it is drawn (a manager, a faded-out node): as quiet as what stands still.
        kept = {true, 0, textures_.Dropped(), texts_.Dropped(), {}};
        state.quiet = state.moved ? 0 : state.quiet + 1;
        return;
    }
    ApplyClip(m);
    list_.SetOwner(&node);
    // Texts being watched are told as they are drawn, so everything is painted anew.
    const bool reuse = !painter_.WatchingTexts();
    if (reuse && state.passedOver && Reusable(kept, kept.inputs)) {
        list_.Append(kept.fragment);
        return;
    }
    Digest inputs;
    const bool stable = painter_.Inputs(node, state.kinds, m.box, inputs);
    inputs.Add(m.clipped);
    if (m.clipped) inputs.Add(m.clip);
    if (reuse && stable && Reusable(kept, inputs.Value())) {
        list_.Append(kept.fragment);
        state.quiet = state.moved ? 0 : state.quiet + 1;
        return;
    }
    state.quiet = 0;
    const size_t first = list_.Size();
    const uint64_t unsettled = textures_.Unsettled();
    painter_.DrawNode(node, state.kinds, m.box);
    kept.valid = stable && textures_.Unsettled() == unsettled && !textures_.Collecting() &&
                 !texts_.Collecting();
    if (!kept.valid) return;
    kept.inputs = inputs.Value();
    kept.picturesDropped = textures_.Dropped();
    kept.textsDropped = texts_.Dropped();
    list_.KeepFrom(first, kept.fragment);
}

// Its pictures must still be in their caches: none has left since it was painted.
bool SceneRenderer::Reusable(const Kept& kept, uint64_t inputs) const {
    return kept.valid && kept.inputs == inputs && kept.picturesDropped == textures_.Dropped() &&
           kept.textsDropped == texts_.Dropped();
}

// The canvas' own colour, with darker bars above and below in an output taller than the
// game; a wider one has the colour across, under the backdrops that reach the sides.
void SceneRenderer::RecordBackdrop(const ViewTransform& v) {
    const SDL_Color bars{0x12, 0x0C, 0x0A, 0xFF}, canvas{0x2A, 0x1D, 0x17, 0xFF};
    const float width = static_cast<float>(v.outputWidth);
    const float height = static_cast<float>(v.outputHeight);
    if (v.offsetY < 1.0f) {
        list_.Fill({0, 0, width, height}, canvas);
        return;
    }
    const float canvasBottom = v.offsetY + v.CanvasPixelHeight();
    list_.Fill({0, 0, width, v.offsetY}, bars);
    list_.Fill({0, v.offsetY, width, v.CanvasPixelHeight()}, canvas);
    if (canvasBottom < height) list_.Fill({0, canvasBottom, width, height - canvasBottom}, bars);
}

void SceneRenderer::Draw(const Scene& scene, const ViewTransform& view) {
    Record(scene, view);
    PlayLast();
}

void SceneRenderer::PlayLast() {
    list_.PlayAll(renderer_, direct_);
}

bool SceneRenderer::Changed(const Scene& scene, const ViewTransform& view, int outputWidth,
                            int outputHeight) {
    Record(scene, view);
    return !DrawList::Changes(previous_, list_, outputWidth, outputHeight).empty();
}

std::vector<SDL_Rect> SceneRenderer::DrawChanges(const Scene& scene, const ViewTransform& view,
                                                 int outputWidth, int outputHeight) {
    // Quiet nodes are passed over on the window's frames, not on a whole frame drawn at once
    // (a screenshot, a test), nor while the player is at it or the window changes size.
    passingOver_ = !lookAtAll_ && recorded_ && view.scale == lastView_.scale &&
                   view.outputWidth == lastView_.outputWidth &&
                   view.outputHeight == lastView_.outputHeight;
    lookAtAll_ = false;
    Record(scene, view);
    passingOver_ = false;
    std::vector<SDL_Rect> changed = DrawList::Changes(previous_, list_, outputWidth, outputHeight);
    for (const SDL_Rect& r : changed) list_.PlayIn(renderer_, r, direct_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return changed;
}

// What the caches hold is stamped with the time it was last drawn.
void SceneRenderer::StampNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    TextureLru::SetNow(std::chrono::duration<double>(now).count());
}

void SceneRenderer::CollectFirstFrame(const Scene& scene, const ViewTransform& view) {
    StampNow();
    textures_.Collect(true);
    texts_.Collect(true);
    RecordNodes(scene, view);
    textures_.Collect(false);
    texts_.Collect(false);
}

void SceneRenderer::Prepaint(const Scene& scene, const ViewTransform& view) {
    CollectFirstFrame(scene, view);
    // Texts render beside the pictures: they share no state until their textures are made.
    auto rendering = RunBeside([this] { texts_.RenderCollected(); });
    textures_.PaintCollected();
    rendering.get();
    texts_.KeepRendered();
}

void SceneRenderer::Record(const Scene& scene, const ViewTransform& view) {
    if (recorded_ && (view.scale != lastView_.scale || view.outputWidth != lastView_.outputWidth ||
                      view.outputHeight != lastView_.outputHeight))
        textures_.HoldExactSizes();
    lastView_ = view;
    recorded_ = true;
    // The textures pushed out of the caches during the last frame were played with it.
    StampNow();
    textures_.BeginFrame();
    texts_.BeginFrame();
    RecordNodes(scene, view);
}

void SceneRenderer::RecordNodes(const Scene& scene, const ViewTransform& view) {
    previous_.Swap(list_);
    list_.Clear();
    RecordBackdrop(view);
    // The states are kept from frame to frame (refilled, not reallocated); those of nodes no
    // longer drawn are dropped now and then.
    if (++frame_ % 600 == 0) {
        std::erase_if(states_, [this](const auto& s) { return s.second.m.frame + 1 < frame_; });
        lastOrder_.clear();
    }
    clipOn_ = false;
    const Camera* camera = scene.MainCamera();
    double time = Time::GameTime();
    std::vector<Node*> order = scene.DrawOrder();
    closingNow_.clear();
    measured_.clear();
    path_.clear();
    for (Node* n : order) measured_.push_back(&Measure(*n, camera, view, time));
    lastOrder_.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) lastOrder_[i] = {order[i], measured_[i]};
    closing_.swap(closingNow_);
    const Node* dragged = const_cast<Scene&>(scene).Pointer().DragSource();
    for (size_t i = 0; i < order.size(); ++i)
        if (!dragged || !Inside(order[i], dragged)) DrawOne(*order[i], *measured_[i]);
    if (dragged)
        for (size_t i = 0; i < order.size(); ++i)
            if (Inside(order[i], dragged)) DrawOne(*order[i], *measured_[i]);
    list_.SetClip(nullptr);
    list_.SetOwner(nullptr);
    clipOn_ = false;
}

bool SceneRenderer::LastBox(const Node* node, SDL_FRect& out) const {
    auto it = states_.find(node);
    if (it == states_.end() || it->second.m.frame != frame_) return false;
    out = it->second.m.box.exact;
    return true;
}

float SceneRenderer::LastAlpha(const Node* node) const {
    auto it = states_.find(node);
    return it == states_.end() || it->second.m.frame != frame_ ? 0.0f : it->second.m.box.alpha;
}

bool SceneRenderer::LastClip(const Node* node, SDL_Rect& out) const {
    auto it = states_.find(node);
    if (it == states_.end() || it->second.m.frame != frame_ || !it->second.m.clipped) return false;
    out = it->second.m.clip;
    return true;
}

}  // namespace yr
