/*
 * Turns one node's components into draw commands and, separately, into a digest of the values
 * those commands are made from. DrawNode picks the first live image and button, then records
 * outline, body, rims and the other widgets in that order, so that later commands cover earlier
 * ones. Panels use a cached picture where textures_ has one and plain shapes otherwise, and both
 * end up in the same list_. Text goes through DrawText, which reads drawing_ and askedSize_, set
 * by its callers, to tell watcher_ how it was laid out. Inputs reads the same fields as the
 * drawing methods, so a change to one side needs its match on the other.
 */
#include "platform/sdl/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageLookRegistry.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Outline.h"
#include "platform/ParticleEmitter.h"
#include "platform/ProgressBar.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace yr {
namespace {

// The clamp comes before the cast, since a value above 1 would not fit a byte. Halves round away
// from zero: 0.5 gives 127.5 and so 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
// The extra alpha scales the colour's own alpha and leaves red, green and blue alone, so a fading
// box keeps its hue.
SDL_Color ToSdl(Color c, float alpha = 1.0f) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)};
}
Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
// The weights add up to 1, so white gives 1. DrawText compares the result with 0.5: pure green
// (0.587) counts as light, pure red (0.299) as dark.
float Luma(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Smaller about the same centre, on whole pixels as every box is.
SDL_FRect Shrink(const SDL_FRect& r, float k) {
    // The size is rounded first and the place is worked out from the rounded size. A box at x 10,
    // 101 wide, shrunk by 0.95 becomes 96 wide at 12.5, rounded to 13.
    const float w = std::round(r.w * k), h = std::round(r.h * k);
    return {std::round(r.x + (r.w - w) / 2), std::round(r.y + (r.h - h) / 2), w, h};
}

// Mixes the bits so that neighbouring seeds give unrelated numbers, while the same seed gives the
// same number in every frame. DrawParticles relies on both. The products wrap, which unsigned
// arithmetic defines.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

}  // namespace

// The list and both caches are held by reference and must outlive the painter. shapes_ records
// into the same list, which keeps shapes and copied pictures in the order they were asked for.
WidgetPainter::WidgetPainter(DrawList& list, TextureCache& textures, TextCache& texts)
    : list_(list), textures_(textures), texts_(texts), shapes_(list) {}

// kindsOf runs parallel to the node's components and needs an entry for each of them, as it is
// indexed without a check.
void WidgetPainter::DrawNode(const Node& node, const std::vector<uint16_t>& kindsOf,
                             const DrawBox& box) {
    drawing_ = &node;
    const Image* image = nullptr;
    const Button* button = nullptr;
    using K = PaintKinds;
    const auto& components = node.Components();
    // Gathers the bits of disabled components too, so it can rule a later pass out but never
    // proves that something will be drawn; the passes test the components again.
    uint16_t all = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        const uint16_t kinds = kindsOf[i];
        all |= kinds;
        if (!(kinds & (K::kImage | K::kButton))) continue;
        const Component* c = components[i].get();
        if (!c->Enabled() || c->IsDestroyed()) continue;
        // The first live image and the first live button win; further ones on the same node are
        // not drawn.
        if (!image && (kinds & K::kImage)) image = static_cast<const Image*>(c);
        if (!button && (kinds & K::kButton)) button = dynamic_cast<const Button*>(c);
    }
    // This needs a pass of its own after the one above, because the outline takes its corner
    // radius from the chosen image. It is recorded before the body, which then covers whatever
    // lies under it.
    if (all & K::kOutline)
        for (size_t i = 0; i < components.size(); ++i)
            if (kindsOf[i] & K::kOutline)
                if (auto* o = dynamic_cast<const Outline*>(components[i].get()); o && o->Enabled())
                    DrawOutline(*o, image, box);
    // With an image present the button draws no body itself: it lends the image its pressed and
    // disabled looks.
    if (image)
        DrawImage(*image, button, box);
    else if (button)
        DrawButtonOnly(*button, box);
    if (button && button->selected) {  // the chosen tab: a cream rim
        float w = 3.0f * box.pxScale;
        shapes_.StrokeRounded(box.rect, 14.0f * box.pxScale, w,
                              ToSdl(Color::FromHex(0xFFF3C4), box.alpha));
    }
    if (button && button->focused) {  // the keyboard's focus: a bright ring round the button
        float w = 3.0f * box.pxScale;
        // The ring's box lies two line widths outside the node's, 6 pixels on each side at a
        // pxScale of 1, so it can show together with the rim of a selected button.
        SDL_FRect r{box.rect.x - 2 * w, box.rect.y - 2 * w, box.rect.w + 4 * w, box.rect.h + 4 * w};
        shapes_.StrokeRounded(r, 16.0f * box.pxScale, w,
                              ToSdl(Color::FromHex(0x7CFF6B), box.alpha));
    }
    constexpr uint16_t kRest =
        K::kProgress | K::kToggle | K::kTextInput | K::kLabel | K::kParticles;
    // Spares nodes that are a mere picture or button a second walk through their components.
    if (!(all & kRest)) return;
    // These widgets are stacked in component order, and one component may carry several of the
    // bits.
    for (size_t i = 0; i < components.size(); ++i) {
        const uint16_t kinds = kindsOf[i];
        if (!(kinds & kRest)) continue;
        const Component* c = components[i].get();
        if (!c->Enabled() || c->IsDestroyed()) continue;
        if (kinds & K::kProgress) DrawProgress(*dynamic_cast<const ProgressBar*>(c), box);
        if (kinds & K::kToggle) DrawToggle(*dynamic_cast<const Toggle*>(c), box);
        if (kinds & K::kTextInput) DrawTextInput(*dynamic_cast<const TextInput*>(c), box);
        if (kinds & K::kLabel) DrawLabel(*dynamic_cast<const Label*>(c), box);
        if (kinds & K::kParticles) DrawParticles(*dynamic_cast<const ParticleEmitter*>(c), box);
    }
}

namespace {

void AddColour(Digest& d, Color c) {
    d.Add(c.r).Add(c.g).Add(c.b).Add(c.a);
}

}  // namespace

// A field that a drawing method starts to read must be added here as well, or a change to it
// leaves the digest as it was and the node looks unchanged.
bool WidgetPainter::Inputs(const Node& node, const std::vector<uint16_t>& kindsOf,
                           const DrawBox& box, Digest& d) {
    using K = PaintKinds;
    d.Add(box.rect.x).Add(box.rect.y).Add(box.rect.w).Add(box.rect.h);
    // Labels are laid out in the exact box and the other widgets in the whole-pixel one, so a
    // shift of part of a pixel has to count too.
    d.Add(box.exact.x).Add(box.exact.y).Add(box.exact.w).Add(box.exact.h);
    d.Add(box.alpha).Add(box.angle).Add(box.pxScale).Add(box.flipX);
    bool stable = true;
    const auto& components = node.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        const uint16_t kinds = kindsOf[i];
        if (!(kinds & K::kPainted)) continue;
        const Component* c = components[i].get();
        // Added for disabled components as well, so that switching one on or off changes the
        // digest.
        d.Add(kinds).Add(c->Enabled()).Add(c->IsDestroyed());
        if (kinds & K::kImage) {
            // What the game makes of a material depends on the image alone: its fields and
            // its named textures, floats and colours decide its look.
            const auto& image = static_cast<const Image&>(*c);
            d.Add(image.sprite).Add(image.cornerRadius).Add(image.fill).Add(image.fillAmount);
            d.Add(image.greyed);
            AddColour(d, image.color);
            // The size goes in before the entries to mark where each map ends; otherwise entries
            // of one map could be taken for those of the next.
            d.Add(image.textures.size());
            for (const auto& [name, texture] : image.textures) d.Add(name).Add(texture);
            d.Add(image.floats.size());
            for (const auto& [name, value] : image.floats) d.Add(name).Add(value);
            d.Add(image.colours.size());
            for (const auto& [name, colour] : image.colours) {
                d.Add(name);
                AddColour(d, colour);
            }
        }
        if (kinds & K::kButton) {
            const auto& button = static_cast<const Button&>(*c);
            d.Add(button.interactable).Add(button.IsPressed()).Add(button.selected);
            d.Add(button.focused);
        }
        if (kinds & K::kOutline) {
            const auto& outline = static_cast<const Outline&>(*c);
            d.Add(outline.visible).Add(outline.width);
            AddColour(d, outline.color);
        }
        if (kinds & K::kProgress) {
            const auto& bar = static_cast<const ProgressBar&>(*c);
            d.Add(bar.value);
            AddColour(d, bar.fillColor);
            AddColour(d, bar.backColor);
        }
        if (kinds & K::kToggle) {
            const auto& toggle = static_cast<const Toggle&>(*c);
            d.Add(toggle.IsOn()).Add(toggle.interactable).Add(toggle.drawnAsSwitch);
        }
        if (kinds & K::kTextInput) {
            const auto& input = static_cast<const TextInput&>(*c);
            d.Add(input.text).Add(input.placeholder).Add(input.focused);
            // Adds which half of the second it is rather than the time, so a focused field changes
            // twice a second: 3.2 and 3.4 give the same digest, 3.5 another. The test must match
            // the one in DrawTextInput.
            if (input.focused) d.Add(std::fmod(box.time, 1.0) < 0.5);  // the caret's blink
        }
        if (kinds & K::kLabel) {
            const auto& label = static_cast<const Label&>(*c);
            d.Add(label.text).Add(label.fontSize).Add(label.align).Add(label.bold);
            // textScale is shared by all labels, so a new text size changes the digest of each
            // node that has one.
            d.Add(Label::textScale).Add(label.maxScale).Add(box.nodeScaleY);
            AddColour(d, label.color);
        }
        if (kinds & K::kParticles) {
            const auto& emitter = static_cast<const ParticleEmitter&>(*c);
            const double age = box.time - emitter.LastBurstTime();
            // A burst in flight moves with every frame, so its fields are not added and the answer
            // is false instead. Once its lifetime is over DrawParticles draws nothing and the node
            // can be stable again.
            if (emitter.LastBurstCount() > 0 && age >= 0 && age < emitter.lifetime) stable = false;
        }
    }
    return stable;
}

// The drawn looks "panel", "button", "row" and "badge": rounded shapes with a dark rim and
// a lit top, in the image's colour (or the look's own when the image is left white).
bool WidgetPainter::DrawStyledPanel(const std::string& style, const Image& image,
                                    const SDL_FRect& r, Color tint, float alpha, bool greyed,
                                    float pxScale) {
    struct Style {
        const char* name;
        uint32_t base;
        // Both are lengths before scaling and are multiplied by pxScale when used.
        float radius, rim;
    };
    static const Style styles[] = {{"panel", 0x5A3F2E, 18, 4},
                                   {"button", 0xD9892E, 14, 3},
                                   {"row", 0x3E2B20, 10, 2},
                                   {"badge", 0xE8322A, 1000, 2}};
    const Style* st = nullptr;
    for (const Style& candidate : styles)
        if (style == candidate.name) st = &candidate;
    // False tells DrawImage that the name is no drawn look and that it should ask for a picture.
    if (!st) return false;
    bool white = tint.r > 0.99f && tint.g > 0.99f && tint.b > 0.99f;
    Color base = white ? Color::FromHex(st->base, tint.a) : tint;
    // Grey replaces the colour altogether but keeps its alpha, so a faded panel stays as faded.
    if (greyed) base = Color{0.45f, 0.43f, 0.42f, base.a};
    // The image's own corner radius beats the look's, and neither may exceed half the shorter
    // side. That limit makes a badge round: in a 40 by 40 box its 1000 becomes 20.
    float radius =
        std::min(image.cornerRadius > 0 ? image.cornerRadius * pxScale : st->radius * pxScale,
                 std::min(r.w, r.h) / 2);
    float rim = st->rim * pxScale;
    if (BlitPanel(LookOfPanel(r, radius, rim, base, 0.12f * base.a), r, alpha)) return true;
    // Without a picture the panel is built from three shapes, back to front: the dark rim as a
    // full shape, the fill inset by the rim, and a pale strip on top. The strip's 0.12 is the
    // shine handed to the picture above, so the two ways need to change together.
    shapes_.FillRounded(r, radius, ToSdl(Color::FromHex(0x1E1814, base.a), alpha));
    SDL_FRect inner{r.x + rim, r.y + rim, r.w - 2 * rim, r.h - 2 * rim};
    // Taking the rim off the radius keeps both curves on one centre: radius 18 and rim 4 leave 14
    // inside.
    float innerRadius = std::max(0.0f, radius - rim);
    shapes_.FillRounded(inner, innerRadius, ToSdl(base, alpha));
    // The lit strip is 30 % of the height up to a limit: at a pxScale of 1 an inner height of 20
    // gives 6, and from 40 on it stays 12.
    SDL_FRect top{inner.x, inner.y, inner.w, std::min(inner.h * 0.3f, 12.0f * pxScale)};
    shapes_.FillRounded(top, std::min(innerRadius, top.h / 2),
                        ToSdl(Color::White(), alpha * base.a * 0.12f));
    return true;
}

// Copies a panel picture painted at the rectangle's size when the renderer can use one.
bool WidgetPainter::BlitPanel(const PanelLook& look, const SDL_FRect& r, float alpha) {
    // The box's alpha is not part of the look but is applied when copying, so a panel that fades
    // asks for the same picture throughout. Null sends the caller back to shapes.
    const TextureLru::Entry* t = textures_.Panel(look);
    if (!t) return false;
    // The target takes the picture's own size, not the box's, so the copy is never scaled.
    SDL_FRect dst{std::round(r.x), std::round(r.y), static_cast<float>(t->width),
                  static_cast<float>(t->height)};
    list_.Copy(*t, nullptr, dst, {255, 255, 255, Byte(alpha)});
    return true;
}

// Lengths are rounded so that boxes a fraction of a pixel apart ask for the same look: widths of
// 199.6 and 200.3 both become 200. The rim takes the fill's alpha, so a translucent panel has an
// equally translucent rim.
PanelLook WidgetPainter::LookOfPanel(const SDL_FRect& r, float radius, float rim, Color fill,
                                     float shine) {
    PanelLook look;
    look.width = static_cast<int>(std::lround(r.w));
    look.height = static_cast<int>(std::lround(r.h));
    look.radius = std::round(radius);
    look.rim = std::round(rim);
    look.fill = fill;
    look.rimColour = Color::FromHex(0x1E1814, fill.a);
    look.shine = shine;
    return look;
}

void WidgetPainter::DrawPanel(const SDL_FRect& r, float radius, Color c, float alpha) {
    // A square panel is a plain fill: no picture the size of a bar to keep.
    if (radius < 0.5f) return list_.Fill(r, ToSdl(c, alpha));
    if (BlitPanel(LookOfPanel(r, radius, 0, c, 0), r, alpha)) return;
    shapes_.FillRounded(r, radius, ToSdl(c, alpha));
}

// Tries in turn a drawn look, a picture from the cache and, for an image without a sprite, a plain
// panel in its colour. A sprite that has no picture draws nothing.
void WidgetPainter::DrawImage(const Image& image, const Button* button, const DrawBox& box) {
    // The game decides what its materials show (an item slot's normal or blink picture).
    const ImageLookRegistry& looks = ImageLookRegistry::Global();
    ImageLook look = looks.LookOf(image);
    if (look.hidden) return;
    // A selected button keeps its colours even when it cannot be pressed, as a chosen tab may be.
    bool disabled = button && !button->interactable && !button->selected;
    bool pressed = button && button->IsPressed() && button->interactable;
    bool greyed = image.greyed || look.preview || disabled;
    // A preview's own fading is painted into its picture; a material may fade it further.
    float alpha = box.alpha * std::clamp(look.alpha, 0.0f, 1.0f);
    const Color base{image.color.r * look.tint.r, image.color.g * look.tint.g,
                     image.color.b * look.tint.b, image.color.a * look.tint.a};
    Color tint = pressed ? Darker(base, 0.8f) : base;
    SDL_FRect r = pressed ? Shrink(box.rect, 0.95f) : box.rect;
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);

    // A button left without a picture still looks like a button.
    const std::string& style = look.sprite.empty() && button ? std::string("button") : look.sprite;
    if (DrawStyledPanel(style, image, r, tint, alpha, greyed, box.pxScale)) return;
    // The picture is asked for at the size it will cover, after any pressed shrink, and in its
    // grey form when needed, so the copy below applies neither.
    const TextureLru::Entry* tex =
        textures_.Get(look.sprite, greyed, static_cast<int>(std::lround(r.w)),
                      static_cast<int>(std::lround(r.h)), look.preview);
    // insert reports whether the name is new, so each missing sprite is logged once per painter
    // and not in every frame.
    if (!tex && !look.sprite.empty()) {
        // The look-ahead before the first frame gets no pictures yet: that is no missing one.
        if (!textures_.Collecting() && unknown_.insert(look.sprite).second)
            Log::Info("No picture for sprite \"" + look.sprite + "\"");
        return;
    }
    if (!tex) {
        Color panel = greyed ? Color{0.45f, 0.45f, 0.45f, tint.a} : tint;
        SDL_FRect pr = r;
        if (image.fill == FillMethod::Horizontal) pr.w *= fill;
        // The top has to move before the height is cut, as both use the full height. With a height
        // of 100 and a fill of 0.25 the panel moves down 75 and keeps the bottom 25.
        if (image.fill == FillMethod::Vertical) pr.y += pr.h * (1 - fill), pr.h *= fill;
        // A preview's picture has its fading painted in; this plain panel has none, so the fade is
        // applied here.
        DrawPanel(pr, image.cornerRadius * box.pxScale, panel,
                  alpha * (look.preview ? TextureCache::kFade : 1.0f));
        return;
    }
    SDL_Color c = ToSdl(tint, alpha);
    SDL_Rect src{0, 0, tex->width, tex->height};
    SDL_FRect dst = r;
    // A part of the picture covers the same part of the box: whole source pixels, so that a
    // picture of the box's size is copied without scaling.
    switch (image.fill) {
        case FillMethod::Horizontal:
            // The source width is rounded first and the target follows from it: 64 pixels at a
            // fill of 0.3 give 19, and in a box 64 wide the target is 19 as well.
            src.w = static_cast<int>(std::lround(tex->width * fill));
            dst.w = r.w * src.w / tex->width;
            break;
        case FillMethod::Vertical: {
            int h = static_cast<int>(std::lround(tex->height * fill));
            // Fills from the bottom: a picture 40 high at 0.25 uses rows 30 to 39, placed against
            // the box's lower edge.
            src.y = tex->height - h;
            src.h = h;
            dst.h = r.h * h / tex->height;
            dst.y = r.y + r.h - dst.h;
            break;
        }
        case FillMethod::Radial:
            shapes_.RadialTexture(*tex, r, fill, c);
            // The sector is already drawn, and a zero width makes the copy below skip it. A fill
            // that rounds to nothing is skipped by the same test.
            src.w = 0;
            break;
        case FillMethod::None:
            break;
    }
    if (src.w > 0 && src.h > 0) list_.Copy(*tex, &src, dst, c, box.angle, box.flipX);
    // Reached once there is a picture; drawn looks, plain panels and missing sprites have returned
    // earlier and get no number. It follows r, so it shrinks with a pressed button.
    if (int badge = looks.BadgeOf(look.sprite); badge > 0)
        DrawLevelBadge(badge, r, alpha, box.pxScale);
}

// The number the game gives a picture, on the "ui/level" disc in its corner.
void WidgetPainter::DrawLevelBadge(int level, const SDL_FRect& r, float alpha, float pxScale) {
    float radius = std::max(7.0f * pxScale, std::min(r.w, r.h) * 0.15f);
    // The centre lies nine tenths of a radius inside the corner, so the disc sticks out by a
    // tenth: in a box 100 wide the radius is 15, the centre 86.5 and the disc's edge 101.5.
    float cx = r.x + r.w - radius * 0.9f, cy = r.y + r.h - radius * 0.9f;
    int d = static_cast<int>(std::lround(radius * 2));
    // Without the disc's picture the number is still drawn.
    if (const TextureLru::Entry* disc = textures_.Get("ui/level", false, d, d)) {
        SDL_FRect dst{std::round(cx - d / 2.0f), std::round(cy - d / 2.0f), static_cast<float>(d),
                      static_cast<float>(d)};
        list_.Copy(*disc, nullptr, dst, {255, 255, 255, Byte(alpha)});
    }
    SDL_FRect area{cx - radius, cy - radius, radius * 2, radius * 2};
    // Two digits need smaller type to stay on the disc: a radius of 15 gives 19.5 pixels for a 9
    // and 16.5 for a 10.
    DrawText(std::to_string(level), area, radius * (level >= 10 ? 1.1f : 1.3f), true,
             TextAlign::Center, Color::White(), alpha, false);
}

// Two stacked panels: the dark one at full size shows as a rim around the coloured one, which is
// shrunk to 94 %.
void WidgetPainter::DrawButtonOnly(const Button& button, const DrawBox& box) {
    Color c = button.interactable ? Color::FromHex(0xE8A33A) : Color::FromHex(0x77706A);
    if (button.IsPressed() && button.interactable) c = Darker(c, 0.8f);
    SDL_FRect r = button.IsPressed() ? Shrink(box.rect, 0.95f) : box.rect;
    DrawPanel(r, 12 * box.pxScale, Color::FromHex(0x2A1D17), box.alpha);
    DrawPanel(Shrink(r, 0.94f), 10 * box.pxScale, c, box.alpha);
}

// Renders the text, renders it again smaller if a single line does not fit, places it, then
// records shadow and letters and reports the result. Wrapped text is never refitted here;
// DrawLabel settles its size beforehand.
void WidgetPainter::DrawText(const std::string& text, const SDL_FRect& area, float pixelSize,
                             bool bold, TextAlign align, Color color, float alpha, bool wrap) {
    int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
    int wrapWidth = wrap ? std::max(1, static_cast<int>(area.w)) : 0;
    const TextureLru::Entry* t = texts_.Get(text, px, bold, wrapWidth, align);
    // A text without a picture is neither drawn nor reported to the watcher.
    if (!t) return;
    // A line too wide for its box is rendered smaller to fit, at a size of its own rather than
    // scaled down. One too tall for it (large text in a small box) too, unless by less than a
    // size step: the top and bottom of a line's picture are mostly room around its letters.
    const float tallest = area.h * 1.25f;
    // Gives the factor that brings a height within the limit, or 1 when less than one size step is
    // missing. For an area 20 high the limit is 25: at size 20 a height of 26 needs 0.96, which is
    // above 19/20 and passes, while 30 gives 0.83.
    auto heightFit = [&](float h, int size) {
        if (area.h <= 0 || h <= tallest) return 1.0f;
        const float fit = tallest / h;
        return fit >= (size - 1.0f) / size ? 1.0f : fit;
    };
    const int askedPx = px;
    if (!wrap) {
        // A second try is allowed because a rendered width does not follow the size exactly. Size
        // 20 at 220 pixels in an area of 200 is tried at 18; px - 1 makes sure that each try is
        // really smaller.
        for (int attempt = 0; attempt < 2 && t && px > 1; ++attempt) {
            float fit = heightFit(static_cast<float>(t->height), px);
            if (area.w > 0 && t->width > area.w) fit = std::min(fit, area.w / t->width);
            if (fit >= 1.0f) break;
            const int smaller =
                std::max(1, std::min(px - 1, static_cast<int>(std::lround(px * fit))));
            const TextureLru::Entry* fitted = texts_.Get(text, smaller, bold, 0, align);
            // If the smaller size cannot be rendered, the last picture stays and is scaled down
            // below.
            if (!fitted) break;
            t = fitted;
            px = smaller;
        }
        if (!t) return;
    }
    float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    if (!wrap && area.w > 0 && w > area.w) {  // what still does not fit is shrunk to fit
        h *= area.w / w;
        w = area.w;
    }
    if (const float fit = heightFit(h, px); !wrap && fit < 1.0f) {
        w *= fit;
        h *= fit;
    }
    // Centred unless told otherwise. In an area of no width this puts the middle of the text on
    // area.x.
    float x = area.x + (area.w - w) / 2;
    if (align == TextAlign::Left) x = area.x;
    if (align == TextAlign::Right) x = area.x + area.w - w;
    float y = area.y + (area.h - h) / 2;
    // Copied to whole pixels (where the software renderer would put it, truncated).
    const float px0 = std::floor(x), py0 = std::floor(y);
    if (Luma(color) > 0.5f) {  // light text gets a soft shadow to stand out on any picture
        // The shadow grows with the type, 1 pixel at size 14 and 2 at 28, and never falls below 1.
        // It is recorded first so that the letters lie over it.
        float d = std::max(1.0f, std::round(px / 14.0f));
        SDL_FRect shadow{px0 + d, py0 + d, w, h};
        list_.Copy(*t, nullptr, shadow, {0, 0, 0, Byte(color.a * alpha * 0.55f)});
    }
    list_.Copy(*t, nullptr, {px0, py0, w, h}, ToSdl(color, alpha));
    // The watcher gets the place as laid out, before it was floored to whole pixels.
    const SDL_FRect dst{x, y, w, h};
    if (watcher_) {
        // A line rendered smaller to fit counts as squeezed, as one scaled down would.
        float share = askedSize_ > 0 ? pixelSize / askedSize_ : 1.0f;
        if (px != askedPx) share *= static_cast<float>(px) / askedPx;
        // The values are matched to DrawnText's fields by position, so their order must follow the
        // struct.
        watcher_({drawing_, text, area, dst, px, share, bold, wrap, wrapWidth, align, t->width,
                  t->height, color.a * alpha});
    }
}

void WidgetPainter::DrawLabel(const Label& label, const DrawBox& box) {
    // The size at a text scale of 100 %. A mirrored node has a negative scale, hence the absolute
    // value.
    const float base = label.fontSize * box.pxScale * std::fabs(box.nodeScaleY);
    // The label's own limit caps the player's scale: a base of 30 with a scale of 1.3 and a limit
    // of 1.2 gives 36.
    float size = base * std::min(Label::textScale, label.maxScale);
    // Laid out in the box as it is before whole pixels; only the picture's place is whole.
    const SDL_FRect& area = box.exact;
    // Whether a text wraps is the box's choice at 100 %, so larger text never changes it.
    bool wrap = area.w > 0 && (label.text.find('\n') != std::string::npos || area.h > base * 1.9f);
    // Set before the size is fitted, so that the watcher can compare the two, and cleared after
    // drawing so that later badges and fields are not measured against it.
    askedSize_ = size;
    if (wrap) size = WrappedSizeThatFits(label, area, size, base);
    DrawText(label.text, area, size, label.bold, label.align, label.color, box.alpha, wrap);
    askedSize_ = 0.0f;
}

// A larger text size must not push a block of text out of its box: the largest size, from the
// player's down to the box's own, whose lines fit.
float WidgetPainter::WrappedSizeThatFits(const Label& label, const SDL_FRect& area, float size,
                                         float base) {
    if (area.h <= 0) return size;
    const int wrapWidth = std::max(1, static_cast<int>(area.w));
    // Each step takes off a tenth but never goes below base: from 36 with a base of 30 it tries 36
    // and 32.4, then returns 30 unmeasured. Six steps reach about 53 % of the first size.
    for (int step = 0; step < 6 && size > base; ++step) {
        int px = std::max(1, static_cast<int>(std::lround(size)));
        const TextureLru::Entry* t = texts_.Get(label.text, px, label.bold, wrapWidth, label.align);
        if (!t || t->height <= area.h) return size;
        size = std::max(base, size * 0.9f);
    }
    return size;
}

void WidgetPainter::DrawToggle(const Toggle& toggle, const DrawBox& box) {
    if (!toggle.drawnAsSwitch) return;
    const SDL_FRect& r = box.rect;
    // The switch keeps a shape of 1.8 to 1 and fills 80 % of what fits: a box of 90 by 60 gives 40
    // high and 72 wide.
    float h = std::min(r.h, r.w / 1.8f) * 0.8f, w = h * 1.8f;
    SDL_FRect track{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    Color on = Color::FromHex(0x6FCF4A), off = Color::FromHex(0x6B625C);
    Color tc = toggle.IsOn() ? on : off;
    if (!toggle.interactable) tc = Darker(tc, 0.6f);
    shapes_.FillRounded(track, h / 2, ToSdl(Color::FromHex(0x1E1814), box.alpha));
    shapes_.FillRounded(Shrink(track, 0.9f), h * 0.45f, ToSdl(tc, box.alpha));
    float kr = h * 0.38f;
    // The knob's centre is that of the track's rounded end, and its radius of 0.38 h is below the
    // end's 0.5 h, so an even band of track stays visible around it.
    float kx = toggle.IsOn() ? track.x + w - h / 2 : track.x + h / 2;
    shapes_.FillCircle(kx, track.y + h / 2, kr, ToSdl(Color::White(), box.alpha));
}

void WidgetPainter::DrawProgress(const ProgressBar& bar, const DrawBox& box) {
    const SDL_FRect& r = box.rect;
    float radius = r.h / 2;
    shapes_.FillRounded(r, radius, ToSdl(bar.backColor, box.alpha));
    float v = std::clamp(bar.value, 0.0f, 1.0f);
    // An empty bar shows its background alone.
    if (v <= 0) return;
    // The cap at a quarter of the height leaves a thin bar at least half its height for the fill.
    float inset = std::min(2.0f * box.pxScale, r.h / 4);
    SDL_FRect fill{r.x + inset, r.y + inset, (r.w - 2 * inset) * v, r.h - 2 * inset};
    // A nearly empty bar is narrower than high, so the radius follows the shorter side: 4 pixels
    // wide gives 2.
    shapes_.FillRounded(fill, std::min(fill.h / 2, fill.w / 2), ToSdl(bar.fillColor, box.alpha));
}

void WidgetPainter::DrawOutline(const Outline& outline, const Image* image, const DrawBox& box) {
    if (!outline.visible) return;
    float w = outline.width * box.pxScale;
    float radius = (image ? image->cornerRadius : 12.0f) * box.pxScale + w;
    // Drawn from the widest and faintest band inwards. A width of 4 grows the box by 12, 8 and 4
    // with alphas of 0.34, 0.62 and 0.9. Each band is 1.2 widths thick against a step of one, so
    // neighbours overlap without a gap.
    for (int i = 2; i >= 0; --i) {  // a soft glow of three widening bands
        float grow = w * (1 + i);
        SDL_FRect r{box.rect.x - grow, box.rect.y - grow, box.rect.w + 2 * grow,
                    box.rect.h + 2 * grow};
        shapes_.StrokeRounded(r, radius + grow - w, w * 1.2f,
                              ToSdl(outline.color, box.alpha * (0.9f - 0.28f * i)));
    }
}

// Nothing is stored per particle: each place is worked out afresh from the burst's age and a hash,
// so skipped frames do not change the flight.
void WidgetPainter::DrawParticles(const ParticleEmitter& emitter, const DrawBox& box) {
    double age = box.time - emitter.LastBurstTime();
    if (emitter.LastBurstCount() <= 0 || emitter.LastBurstTime() < 0 || age < 0 ||
        age >= emitter.lifetime)
        return;
    float life = static_cast<float>(age / emitter.lifetime);
    float cx = box.rect.x + box.rect.w / 2, cy = box.rect.y + box.rect.h / 2;
    for (int i = 0; i < emitter.LastBurstCount(); ++i) {
        // Seeded by burst and particle number, so a particle keeps its course while the next burst
        // scatters differently.
        uint32_t h = Hash(static_cast<uint32_t>(emitter.TotalBursts() * 7919 + i));
        float angle = (h % 3600) / 3600.0f * 6.2831853f;
        // Between 0.45 and 1 times the emitter's speed, from a range of hash bits other than the
        // size's.
        float speed = emitter.speed * (0.45f + ((h >> 12) % 100) / 180.0f);
        // The factor slows the particle steadily until it stands still at the end of its life,
        // having covered half of what full speed would have given.
        float travel = speed * static_cast<float>(age) * (1 - 0.5f * life) * box.pxScale;
        float size = (3.0f + ((h >> 20) % 6)) * box.pxScale * (1 - 0.6f * life);
        float x = cx + std::cos(angle) * travel;
        // The added drop grows with the square of the life, as a fall does; y points down.
        float y = cy + std::sin(angle) * travel + 60.0f * life * life * box.pxScale;
        shapes_.FillCircle(x, y, size, ToSdl(emitter.color, box.alpha * (1 - life)));
    }
}

void WidgetPainter::DrawTextInput(const TextInput& input, const DrawBox& box) {
    const SDL_FRect& r = box.rect;
    float radius = 8 * box.pxScale;
    // The border is the larger shape left showing around the paper-coloured one, and its colour
    // tells whether the field has the focus.
    shapes_.FillRounded(
        r, radius,
        ToSdl(input.focused ? Color::FromHex(0xFFE27A) : Color::FromHex(0x2A1D17), box.alpha));
    shapes_.FillRounded(Shrink(r, 0.97f), radius, ToSdl(Color::FromHex(0xF4EBD9), box.alpha));
    float pad = 10 * box.pxScale;
    SDL_FRect area{r.x + pad, r.y, r.w - 2 * pad, r.h};
    float px = std::min(22.0f * box.pxScale, r.h * 0.55f);
    bool empty = input.text.empty();
    const bool caret = input.focused && std::fmod(box.time, 1.0) < 0.5;
    if (empty) {
        // The caret stands where the typing will start, before the hint, which keeps its place.
        DrawText(input.placeholder, area, px, false, TextAlign::Left, Color::FromHex(0x8A7A62),
                 box.alpha, false);
        // Moved left by about a third of the type size, so that the caret stands before the hint
        // instead of over its first letter.
        SDL_FRect start{area.x - px * 0.35f, area.y, px, area.h};
        if (caret)
            DrawText("|", start, px, false, TextAlign::Left, Color::FromHex(0x2A1D17), box.alpha,
                     false);
        return;
    }
    // The caret is part of the rendered text. Left alignment keeps the start of a line that fits
    // in place while the caret blinks.
    DrawText(caret ? input.text + "|" : input.text, area, px, false, TextAlign::Left,
             Color::FromHex(0x2A1D17), box.alpha, false);
}

}  // namespace yr
