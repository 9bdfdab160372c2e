/*
 * Builds rounded shapes and radial picture wedges as triangles and passes them to list_. Outline
 * supplies the edge points for both fills and strokes, and FillCircle is a rounded fill whose
 * radius is half the side. The vertex and index buffers are shared by the drawing methods, so each
 * one clears them before building its own shape.
 */
#include "platform/sdl/ShapeDrawer.h"

#include <algorithm>
#include <cmath>

namespace yr {
namespace {

constexpr float kPi = 3.14159265f;

SDL_Vertex Vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) {
    return {p, c, uv};
}

}  // namespace

// The rounded rectangle's edge, clockwise from the top-left corner's arc.
int ShapeDrawer::CornerSteps(float radius) {
    // One step for about every 2.5 pixels of radius: radius 10 gives 4 and radius 5 is raised to
    // 3. From 30 upwards it stays at 12, and below 1 a single step is enough.
    return radius < 1 ? 1 : std::clamp(static_cast<int>(radius / 2.5f), 3, 12);
}

void ShapeDrawer::Outline(const SDL_FRect& r, float radius, std::vector<SDL_FPoint>& out,
                          int steps) const {
    // Keeps neighbouring arcs from overlapping; a radius larger than half the shorter side becomes
    // that half.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    if (steps <= 0) steps = CornerSteps(radius);
    const SDL_FPoint centres[4] = {{r.x + radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}};
    out.clear();
    for (int corner = 0; corner < 4; ++corner) {
        // With y growing downwards, angle pi points left and 3*pi/2 points up, so the first arc
        // runs from the left side to the top and the next ones follow clockwise. Both ends of each
        // arc are included, giving 4 * (steps + 1) points.
        float start = kPi + corner * kPi / 2;
        for (int i = 0; i <= steps; ++i) {
            float a = start + (kPi / 2) * i / steps;
            out.push_back({centres[corner].x + radius * std::cos(a),
                           centres[corner].y + radius * std::sin(a)});
        }
    }
}

void ShapeDrawer::FillRounded(const SDL_FRect& r, float radius, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
    if (radius < 0.5f) return list_.Fill(r, c);
    std::vector<SDL_FPoint> edge;
    Outline(r, radius, edge);
    verts_.clear();
    indices_.clear();
    // Vertex 0 is the centre of a triangle fan, which works because the outline is convex. The
    // edge points follow from index 1, and the modulo joins the last one back to the first.
    verts_.push_back(Vertex({r.x + r.w / 2, r.y + r.h / 2}, c));
    for (auto& p : edge) verts_.push_back(Vertex(p, c));
    int n = static_cast<int>(edge.size());
    for (int i = 0; i < n; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        indices_.push_back(1 + (i + 1) % n);
    }
    list_.Geometry(nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                   static_cast<int>(indices_.size()), c.a != 255);  // opaque: no blending
}

void ShapeDrawer::StrokeRounded(const SDL_FRect& r, float radius, float width, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0 || width <= 0 || c.a == 0) return;
    std::vector<SDL_FPoint> outer, inner;
    // Both outlines must have the same number of points because they are paired by index. With
    // radius 20 and width 4 the outer edge has 8 steps per corner; the inner radius of 16 would
    // choose 6 by itself, giving 28 points against 36.
    const int steps = CornerSteps(std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2));
    Outline(r, radius, outer, steps);
    SDL_FRect in{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    // The stroke leaves no hole, as when a shape 10 wide gets a stroke of 5, so the whole shape is
    // filled.
    if (in.w <= 0 || in.h <= 0) return FillRounded(r, radius, c);
    Outline(in, std::max(0.0f, radius - width), inner, steps);
    verts_.clear();
    indices_.clear();
    int n = static_cast<int>(outer.size());
    for (int i = 0; i < n; ++i) {
        verts_.push_back(Vertex(outer[i], c));
        verts_.push_back(Vertex(inner[i], c));
    }
    for (int i = 0; i < n; ++i) {
        // Outer points have even indices and inner ones odd. Each step makes a quad of two
        // triangles between pair i and the next pair, and the last pair wraps to vertices 0 and 1.
        int a = 2 * i, b = 2 * i + 1, c2 = 2 * ((i + 1) % n), d = c2 + 1;
        indices_.insert(indices_.end(), {a, b, c2, b, d, c2});
    }
    list_.Geometry(nullptr, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                   static_cast<int>(indices_.size()), true);
}

void ShapeDrawer::FillCircle(float cx, float cy, float radius, SDL_Color c) {
    FillRounded({cx - radius, cy - radius, 2 * radius, 2 * radius}, radius, c);
}

void ShapeDrawer::RadialTexture(const TextureLru::Entry& texture, const SDL_FRect& r, float amount,
                                SDL_Color tint) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || !texture.Drawable()) return;
    // A full turn uses 48 steps and a quarter 12; very small amounts still get 2.
    int steps = std::max(2, static_cast<int>(48 * amount));
    verts_.clear();
    indices_.clear();
    verts_.push_back(Vertex({r.x + r.w / 2, r.y + r.h / 2}, tint, {0.5f, 0.5f}));
    for (int i = 0; i <= steps; ++i) {
        // Starts at the top and sweeps clockwise, so an amount of 0.25 ends pointing right.
        float a = -kPi / 2 + 2 * kPi * amount * i / steps;
        // Project the direction onto the square's edge so that the whole picture is covered.
        float dx = std::cos(a), dy = std::sin(a);
        // Scales the direction until its longer component is 0.5. Straight up gives u, v = 0.5, 0,
        // and 45 degrees down to the right gives exactly the corner 1, 1.
        float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        float u = 0.5f + dx * k, v = 0.5f + dy * k;
        verts_.push_back(Vertex({r.x + u * r.w, r.y + v * r.h}, tint, {u, v}));
    }
    // No wrap-around is needed: steps + 1 edge points were added, and at a full turn the last
    // falls on the first.
    for (int i = 1; i <= steps; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    list_.Geometry(&texture, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                   static_cast<int>(indices_.size()), true, tint);
}

}  // namespace yr
