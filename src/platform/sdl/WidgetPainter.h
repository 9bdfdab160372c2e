#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/sdl/Digest.h"
#include "platform/sdl/DrawBox.h"
#include "platform/sdl/PaintKinds.h"
#include "platform/sdl/ShapeDrawer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace yr {

class Node;
class Image;
class Label;
class Button;
class Toggle;
class ProgressBar;
class Outline;
class ParticleEmitter;
class TextInput;

// Records the widgets of one node (image, texts, controls, glow, particles) in its box into
// the frame's draw list. Reads the components and changes nothing.
class WidgetPainter {
  public:
    WidgetPainter(DrawList& list, TextureCache& textures, TextCache& texts);

    // `kinds` are the painted kinds of the node's components, one by one (PaintKinds).
    void DrawNode(const Node& node, const std::vector<uint16_t>& kinds, const DrawBox& box);
    // Adds to `digest` all that DrawNode reads of the node's widgets and box: while it stays the
    // same, the node draws the same commands. False when what it draws moves with time alone
    // (a burst of particles in flight).
    bool Inputs(const Node& node, const std::vector<uint16_t>& kinds, const DrawBox& box,
                Digest& digest);
    // Text in a box, aligned; used for labels, badges and fields.
    void DrawText(const std::string& text, const SDL_FRect& area, float pixelSize, bool bold,
                  TextAlign align, Color color, float alpha, bool wrap);

    // A text as it was laid out, in output pixels, for a layout check to read.
    struct DrawnText {
        const Node* node = nullptr;
        std::string text;
        SDL_FRect area{};   // the box it was given
        SDL_FRect drawn{};  // where its picture went
        int pixelSize = 0;
        float sizeShare = 1.0f;  // the size drawn over the size the player's text size asks for
        bool bold = false;
        bool wrap = false;
        int wrapWidth = 0;
        TextAlign align = TextAlign::Center;
        int naturalWidth = 0, naturalHeight = 0;  // its picture before any squeezing
        float alpha = 1.0f;
    };
    // Told of every text drawn from now on (none: the window's own drawing).
    void WatchTexts(std::function<void(const DrawnText&)> watcher) {
        watcher_ = std::move(watcher);
    }
    bool WatchingTexts() const { return static_cast<bool>(watcher_); }

  private:
    void DrawImage(const Image& image, const Button* button, const DrawBox& box);
    void DrawPanel(const SDL_FRect& r, float radius, Color c, float alpha);
    bool BlitPanel(const PanelLook& look, const SDL_FRect& r, float alpha);
    static PanelLook LookOfPanel(const SDL_FRect& r, float radius, float rim, Color fill,
                                 float shine);
    bool DrawStyledPanel(const std::string& style, const Image& image, const SDL_FRect& r,
                         Color tint, float alpha, bool greyed, float pxScale);
    void DrawLevelBadge(int level, const SDL_FRect& r, float alpha, float pxScale);
    void DrawButtonOnly(const Button& button, const DrawBox& box);
    void DrawLabel(const Label& label, const DrawBox& box);
    float WrappedSizeThatFits(const Label& label, const SDL_FRect& area, float size, float base);
    void DrawToggle(const Toggle& toggle, const DrawBox& box);
    void DrawProgress(const ProgressBar& bar, const DrawBox& box);
    void DrawOutline(const Outline& outline, const Image* image, const DrawBox& box);
    void DrawParticles(const ParticleEmitter& emitter, const DrawBox& box);
    void DrawTextInput(const TextInput& input, const DrawBox& box);

    DrawList& list_;
    TextureCache& textures_;
    TextCache& texts_;
    ShapeDrawer shapes_;
    std::set<std::string> unknown_;  // sprite ids already reported as missing
    std::function<void(const DrawnText&)> watcher_;
    const Node* drawing_ = nullptr;  // the node whose widgets are being recorded
    float askedSize_ = 0.0f;         // a label's own size, while it is being drawn
};

}  // namespace yr
