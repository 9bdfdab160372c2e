/*
 * Measures a scene by really drawing it. Survey draws it twice into an off-screen window and notes
 * the texts painted the second time, then walks the draw order from the topmost full-canvas layer
 * and turns nodes into items. AddWidgets reports buttons, bars and pictures, AddText reports texts
 * by the ink of their glyphs, and DropHidden takes out what a later opaque card covers. These
 * steps read the boxes, alphas and clips the renderer kept from its last draw, so they must follow
 * a draw of the same scene. Rectangles come from the renderer in output pixels and are turned into
 * canvas pixels before they are compared.
 */
#include "platform/sdl/LayoutProbe.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageLookRegistry.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ProgressBar.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TweenRegistry.h"
#include "platform/art/SpriteFactory.h"

namespace yr {
namespace {

// The drawn looks a text may sit on, and how wide a rim each keeps clear (canvas pixels).
float RimOf(const std::string& look) {
    if (look == "panel") return 6.0f;
    if (look == "row") return 4.0f;
    if (look == "button") return 4.0f;
    if (look == "badge") return 0.0f;
    // Callers tell by the sign: below zero is no container at all, while the badge's 0 is still
    // one, only without a rim to keep clear.
    return -1.0f;
}

// Images AddWidgets does not report as pictures: those without a sprite name, the container looks,
// and names that begin with one of these prefixes (rfind at position 0 tests only the start).
bool IsBackdrop(const std::string& sprite) {
    return sprite.empty() || RimOf(sprite) >= 0.0f || sprite.rfind("background", 0) == 0 ||
           sprite.rfind("slot_", 0) == 0 || sprite.rfind("ui/glow", 0) == 0 ||
           sprite.rfind("clip/", 0) == 0;
}

template <class T>
const T* Enabled(const Node& node) {
    // The first component that fits wins, classes derived from T included; null means the node has
    // none that is enabled and not destroyed.
    for (const auto& c : node.Components())
        if (auto* t = dynamic_cast<const T*>(c.get()); t && t->Enabled() && !t->IsDestroyed())
            return t;
    return nullptr;
}

// A node still moving with its animation (a rising pop-off, a screen sliding in) is an effect
// passing by: the rules hold for what has come to rest.
bool InMotion(const Node* node) {
    // The parents are asked too, since a node without an Animator still moves when the screen it
    // sits on slides.
    for (const Node* n = node; n; n = n->Parent()) {
        const Animator* anim = Enabled<Animator>(*n);
        if (!anim || anim->State().empty()) continue;
        const double elapsed = Time::GameTime() - anim->StateStartTime();
        const TweenRegistry& tweens = TweenRegistry::Global();
        TweenEffect now = tweens.Effect(anim->State(), elapsed);
        // The effect 60 time units further on stands for the state at rest. Sideways and vertical
        // distances are added, so being 0.3 off in both directions makes 0.6, which is over 0.5
        // and counts as moving.
        TweenEffect rest = tweens.Effect(anim->State(), elapsed + 60.0);
        if (std::fabs(now.offset.x - rest.offset.x) + std::fabs(now.offset.y - rest.offset.y) >
                0.5f ||
            std::fabs(now.scale - rest.scale) > 0.01f || std::fabs(now.alpha - rest.alpha) > 0.02f)
            return true;
    }
    return false;
}

std::vector<const void*> LineageOf(const Node* node) {
    std::vector<const void*> lineage;
    for (const Node* n = node; n; n = n->Parent()) lineage.push_back(n);
    return lineage;
}

}  // namespace

// The order matters: the caches need the window's SDL renderer, and the scene renderer needs both
// caches. When the window can't be opened the rest stays null, Ok() is false and Survey returns
// nothing.
LayoutProbe::LayoutProbe(int width, int height) : width_(width), height_(height) {
    window_ = GameWindow::OpenOffscreen(width, height, error_);
    if (!window_) return;
    textures_ = std::make_unique<TextureCache>(window_->Renderer(), SpriteFactory::Global());
    textures_->SetExactSizes(true);
    texts_ = std::make_unique<TextCache>(window_->Renderer(), fonts_);
    renderer_ = std::make_unique<SceneRenderer>(window_->Renderer(), *textures_, *texts_);
    renderer_->DrawDirectlyInto(window_->SoftwareSurface());
}

// Taken down in the reverse order of the constructor, so that nothing outlives what it was built
// on; the window, which gave the SDL renderer, goes last.
LayoutProbe::~LayoutProbe() {
    renderer_.reset();
    texts_.reset();
    textures_.reset();
    window_.reset();
}

float LayoutProbe::CanvasPixelsPerOutputPixel() const {
    return window_ ? 1.0f / window_->View().scale : 1.0f;
}

LayoutRect LayoutProbe::Screen() {
    return {0.0f, 0.0f, ViewTransform::kCanvasWidth, ViewTransform::kCanvasHeight};
}

bool LayoutProbe::SavePng(const std::string& path, std::string& error) const {
    return window_ && window_->SavePng(path, error);
}

// The corner goes through the view's own mapping, while a width or height is only divided by the
// scale: at scale 0.5 a box 30 output pixels wide is 60 canvas pixels wide.
LayoutRect LayoutProbe::ToCanvas(const SDL_FRect& r) const {
    const ViewTransform& v = window_->View();
    Vec2 a = v.ToCanvas({r.x, r.y});
    return {a.x, a.y, r.w / v.scale, r.h / v.scale};
}

// False for a node the renderer has no box for, one all but transparent, or one with an empty box;
// rect is to be used only on true.
bool LayoutProbe::Drawn(const Node& node, LayoutRect& rect) const {
    SDL_FRect box;
    if (!renderer_->LastBox(&node, box) || renderer_->LastAlpha(&node) < 0.05f) return false;
    rect = ToCanvas(box);
    return !rect.Empty();
}

// The last node drawn that covers the whole canvas with a picture or a dim backdrop starts
// the layer on top: what was drawn before it lies underneath.
size_t LayoutProbe::LayerStart(const std::vector<Node*>& order) const {
    const LayoutRect screen = Screen();
    size_t start = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const Image* image = Enabled<Image>(*order[i]);
        LayoutRect r;
        if (!image || !Drawn(*order[i], r)) continue;
        // The picture's own alpha counts together with the node's: 0.6 at a node alpha of 0.4
        // gives 0.24, too faint to start a layer.
        if (image->color.a * renderer_->LastAlpha(order[i]) < 0.3f) continue;
        if (r.Holds(screen, 0.0f, 1.0f)) start = i;
    }
    // Without such a picture this is still 0, and the whole draw order is the layer.
    return start;
}

void LayoutProbe::AddWidgets(const Node& node, std::vector<LayoutItem>& out) const {
    LayoutRect rect;
    if (!Drawn(node, rect) || InMotion(&node)) return;
    auto add = [&](LayoutItem::Kind kind) {
        LayoutItem item;
        item.kind = kind;
        item.inWorld = node.EffectiveSpace() == Space::World;
        item.name = node.Name();
        item.node = &node;
        item.lineage = LineageOf(&node);
        item.rect = rect;
        // The search starts at the parent, so that a widget is never named as its own container.
        // It must come before InItsList, whose answer decides whether the item is kept.
        if (node.Parent()) FindContainer(*node.Parent(), item, true);
        if (InItsList(node, item)) out.push_back(std::move(item));
    };
    // A button ends here, so that its own image is not reported a second time as a picture; a
    // progress bar goes on to the image test.
    if (Enabled<Button>(node)) {
        add(LayoutItem::Kind::Button);
        return;
    }
    if (Enabled<ProgressBar>(node)) add(LayoutItem::Kind::Bar);
    const Image* image = Enabled<Image>(node);
    if (!image || node.EffectiveSpace() == Space::World) return;
    ImageLook look = ImageLookRegistry::Global().LookOf(*image);
    if (look.hidden || IsBackdrop(look.sprite)) return;
    if (image->color.a * look.alpha * renderer_->LastAlpha(&node) < 0.5f) return;
    const LayoutRect screen = Screen();
    if (rect.w * rect.h > screen.w * screen.h / 4) return;  // a wall or a backdrop
    add(LayoutItem::Kind::Picture);
}

// The ink of a text's picture: where its glyphs put colour, in the picture's own pixels.
LayoutRect LayoutProbe::InkOf(const WidgetPainter::DrawnText& t) {
    // Holds each property that changes the rendered picture. The separator keeps text and size
    // apart: "7" at size 12 and "71" at size 2 would otherwise both begin with "712".
    std::string key = t.text + '\x1f' + std::to_string(t.pixelSize) + (t.bold ? "b" : "r") +
                      std::to_string(t.wrapWidth) + std::to_string(static_cast<int>(t.align));
    if (auto it = inks_.find(key); it != inks_.end()) return it->second;
    // The whole picture is the answer when there is no font, the rendering fails or no pixel is
    // strong enough to count as ink.
    LayoutRect ink{0.0f, 0.0f, static_cast<float>(t.naturalWidth),
                   static_cast<float>(t.naturalHeight)};
    TTF_Font* font = fonts_.Get(t.pixelSize, t.bold);
    SDL_Surface* s = nullptr;
    SDL_Color white{255, 255, 255, 255};
    // A text with line breaks needs the wrapping call even without a wrap width, as the plain one
    // draws a single line; a width of 0 wraps at the line breaks only.
    if (font && (t.wrapWidth > 0 || t.text.find('\n') != std::string::npos)) {
        TTF_SetFontWrappedAlign(font, t.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : t.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(font, t.text.c_str(), white,
                                           static_cast<Uint32>(std::max(0, t.wrapWidth)));
    } else if (font) {
        s = TTF_RenderUTF8_Blended(font, t.text.c_str(), white);
    }
    // In this format the alpha is the top byte of each pixel, which the scan below relies on. The
    // conversion makes a new surface, so the first one can be freed at once.
    SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (argb) {
        // The bounds start inside out, so right stays below left when no ink is found. Both ends
        // are included: ink from column 3 to column 7 is 5 wide.
        int left = argb->w, top = argb->h, right = -1, bottom = -1;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            // An alpha of 48 of 255 or less is taken for the soft edge of a glyph and not for ink.
            for (int x = 0; x < argb->w; ++x)
                if ((row[x] >> 24) > 48) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        }
        if (right >= left)
            ink = {static_cast<float>(left), static_cast<float>(top),
                   static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
        SDL_FreeSurface(argb);
    }
    inks_[key] = ink;
    return ink;
}

// The nearest panel, row or button under the text, itself included (or only the nearest panel).
void LayoutProbe::FindContainer(const Node& node, LayoutItem& item, bool panelOnly) const {
    for (const Node* n = &node; n; n = n->Parent()) {
        const Image* image = Enabled<Image>(*n);
        const bool button = Enabled<Button>(*n) != nullptr;
        if (!image && !button) continue;
        if (image && image->color.a < 0.1f) continue;  // a touch area drawn as nothing
        std::string look = image ? ImageLookRegistry::Global().LookOf(*image).sprite : "";
        // A button without a named look still counts as one, with the button's rim of 4.
        if (look.empty() && button) look = "button";
        float rim = RimOf(look);
        LayoutRect r;
        // A look that does not fit sends the search on to the parent. For a text on a badge in a
        // panel the badge is the container; with panelOnly it is the panel.
        if (rim < 0.0f || (panelOnly && look != "panel") || !Drawn(*n, r)) continue;
        item.hasContainer = true;
        item.container = r;
        item.containerName = n->Name();
        item.containerRim = rim;
        return;
    }
}

void LayoutProbe::AddText(const WidgetPainter::DrawnText& t, std::vector<LayoutItem>& out) {
    // The natural width must be above zero because the drawn width is divided by it below.
    if (!t.node || t.alpha < 0.05f || t.naturalWidth <= 0 || InMotion(t.node)) return;
    LayoutItem item;
    item.kind = LayoutItem::Kind::Text;
    item.inWorld = t.node->EffectiveSpace() == Space::World;
    item.name = t.node->Name();
    item.node = t.node;
    item.lineage = LineageOf(t.node);
    item.text = t.text;
    LayoutRect ink = InkOf(t);
    // How far the text's picture was scaled when drawn: 200 pixels drawn 150 wide give 0.75, so
    // ink that starts 10 pixels in is found 7.5 pixels in.
    const float kx = t.drawn.w / t.naturalWidth, ky = t.drawn.h / t.naturalHeight;
    item.rect = ToCanvas({t.drawn.x + ink.x * kx, t.drawn.y + ink.y * ky, ink.w * kx, ink.h * ky});
    item.box = ToCanvas(t.area);
    // A line is squeezed to its box when it is too long for it, a block drawn smaller.
    item.fit = t.sizeShare;
    if (!t.wrap) item.fit *= std::min(kx, ky);
    if (t.wrap) item.spills = t.naturalHeight > t.area.h + 1.0f;
    // In a small window a text is a few output pixels high: one of them is rounding.
    const float asked = t.pixelSize / std::max(0.01f, t.sizeShare);
    // The share left when one pixel is lost: 9 pixels at a size share of 0.75 were asked as 12,
    // and 11 of 12 is about 0.92.
    item.roundedFit = asked > 1.0f ? (asked - 1.0f) / asked : 0.0f;
    FindContainer(*t.node, item);
    if (InItsList(*t.node, item)) out.push_back(std::move(item));
}

// In a scrolling list only the part between its top and bottom is seen, and what is scrolled
// out of it not at all (false). Its sides are kept, to tell what they cut.
bool LayoutProbe::InItsList(const Node& node, LayoutItem& item) const {
    SDL_Rect clip;
    // A node drawn without a clip is in no list: the item is kept as it is.
    if (!renderer_->LastClip(&node, clip)) return true;
    item.hasViewport = true;
    item.viewport = ToCanvas({static_cast<float>(clip.x), static_cast<float>(clip.y),
                              static_cast<float>(clip.w), static_cast<float>(clip.h)});
    // Trims top and bottom only: a rectangle from 90 to 130 in a viewport that starts at 100
    // becomes 100 to 130. Less than one canvas pixel left counts as not seen.
    auto within = [&item](LayoutRect& r) {
        const float top = std::max(r.y, item.viewport.y);
        const float bottom = std::min(r.y + r.h, item.viewport.y + item.viewport.h);
        r.y = top;
        r.h = std::max(0.0f, bottom - top);
        return r.h >= 1.0f;
    };
    if (!within(item.rect)) return false;
    // The box is trimmed as well, but its result is not asked: the ink has already decided that
    // the text is seen.
    if (item.kind == LayoutItem::Kind::Text) within(item.box);
    return true;
}

std::vector<LayoutItem> LayoutProbe::Survey(const Scene& scene) {
    std::vector<LayoutItem> items;
    if (!window_) return items;
    // Pictures are painted at their drawn size from the second frame that asks for it.
    renderer_->Draw(scene, window_->View());
    drawnTexts_.clear();
    renderer_->Painter().WatchTexts(
        [this](const WidgetPainter::DrawnText& t) { drawnTexts_.push_back(t); });
    renderer_->Draw(scene, window_->View());
    // The watcher holds this probe and is wanted for the second draw only, so it is taken off
    // before anything else happens.
    renderer_->Painter().WatchTexts(nullptr);

    std::vector<Node*> order = scene.DrawOrder();
    const size_t start = LayerStart(order);
    std::vector<const Node*> layer(order.begin() + static_cast<long>(start), order.end());
    for (const Node* node : layer) AddWidgets(*node, items);
    for (const WidgetPainter::DrawnText& t : drawnTexts_)
        if (std::find(layer.begin(), layer.end(), t.node) != layer.end()) AddText(t, items);
    // Comes last, when widgets and texts are both in the list, and needs the same layer for its
    // draw positions.
    DropHidden(layer, items);
    return items;
}

// What a card drawn later covers whole is not seen: an opaque panel over the goal line hides it.
void LayoutProbe::DropHidden(const std::vector<const Node*>& layer,
                             std::vector<LayoutItem>& items) const {
    struct Cover {
        size_t drawn;
        const Node* node;
        LayoutRect rect;
    };
    std::vector<Cover> covers;
    for (size_t i = 0; i < layer.size(); ++i) {
        const Image* image = Enabled<Image>(*layer[i]);
        LayoutRect r;
        if (!image || !Drawn(*layer[i], r)) continue;
        const std::string look = ImageLookRegistry::Global().LookOf(*image).sprite;
        if (!look.empty() && RimOf(look) < 0.0f) continue;  // a picture may let things through
        if (image->color.a * renderer_->LastAlpha(layer[i]) < 0.95f) continue;
        covers.push_back({i, layer[i], r});
    }
    // The position in the layer serves as the time of drawing: a higher index was drawn later and
    // lies on top.
    auto drawnAt = [&layer](const void* node) {
        return static_cast<size_t>(std::find(layer.begin(), layer.end(), node) - layer.begin());
    };
    std::erase_if(items, [&](const LayoutItem& item) {
        const size_t at = drawnAt(item.node);
        // One cover must hide the whole item; two that each hide half of it do not count. What
        // belongs to the card itself is kept.
        for (const Cover& c : covers)
            if (c.drawn > at && !item.DescendsFrom(c.node) && c.rect.Holds(item.rect, 0.0f, 0.5f))
                return true;
        return false;
    });
}

}  // namespace yr
