#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/LayoutAudit.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace yr {

class Scene;
class Node;

// Draws a scene off screen at one window size, as the window would, and reads back what the
// layout rules look at: each text's ink (from the real font), each button, bar and icon, of
// the layer on top (the open screen, or the main screen when none is). Needs SDL's video
// (the dummy driver does) and its fonts, but no display.
class LayoutProbe {
  public:
    LayoutProbe(int width, int height);
    ~LayoutProbe();
    LayoutProbe(const LayoutProbe&) = delete;
    LayoutProbe& operator=(const LayoutProbe&) = delete;

    bool Ok() const { return window_ != nullptr; }
    const std::string& Error() const { return error_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws the scene as it stands and returns what is on its top layer, in canvas pixels.
    std::vector<LayoutItem> Survey(const Scene& scene);
    // How many canvas pixels one pixel of this window is (3 in the smallest window).
    float CanvasPixelsPerOutputPixel() const;
    // The canvas in canvas pixels: what lies outside it is off screen.
    static LayoutRect Screen();
    bool SavePng(const std::string& path, std::string& error) const;

  private:
    size_t LayerStart(const std::vector<Node*>& order) const;
    void AddWidgets(const Node& node, std::vector<LayoutItem>& out) const;
    void DropHidden(const std::vector<const Node*>& layer, std::vector<LayoutItem>& items) const;
    void AddText(const WidgetPainter::DrawnText& text, std::vector<LayoutItem>& out);
    LayoutRect InkOf(const WidgetPainter::DrawnText& text);
    void FindContainer(const Node& node, LayoutItem& item, bool panelOnly = false) const;
    LayoutRect ToCanvas(const SDL_FRect& output) const;
    bool Drawn(const Node& node, LayoutRect& rect) const;
    bool InItsList(const Node& node, LayoutItem& item) const;

    int width_, height_;
    std::string error_;
    std::unique_ptr<GameWindow> window_;
    FontLibrary fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::vector<WidgetPainter::DrawnText> drawnTexts_;
    std::map<std::string, LayoutRect> inks_;  // by text and font: the ink in the text's picture
};

}  // namespace yr
