/*
 * Turns the samples of a bot run into the text of one SVG picture. Svg fixes the time scale that
 * the panels share, stacks them and writes the hour labels below; Panel draws one quantity as
 * frame, grid, reset markers and curve, on a vertical scale it works out from the samples. Nothing
 * is kept between calls. Shapes are appended in drawing order, so the curve lies over the grid and
 * the markers.
 */
#include "app/BalancePlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace yr {
namespace {

// In SVG units: the plot is 800 wide and, with the 20 that Panel takes off, 150 high. Panel tops
// lie 200 apart.
constexpr double kWidth = 900, kPanelHeight = 170, kLeft = 80, kRight = 20, kTop = 40;
constexpr double kGap = 30;

// `value` returns the plain number; Panel takes the logarithm itself when `logarithmic` is set.
struct Series {
    std::string name;
    std::string colour;
    bool logarithmic;
    std::function<double(const BalanceBot::Sample&)> value;
};

std::string Panel(const std::vector<BalanceBot::Sample>& samples, const std::vector<double>& resets,
                  const Series& series, double top, double hours) {
    const double plotW = kWidth - kLeft - kRight, plotH = kPanelHeight - 20;
    // Values below 1 are raised to 1 and so lie on the bottom line; log10 of 0 would be minus
    // infinity.
    auto y = [&](double v) { return series.logarithmic ? std::log10(std::max(v, 1.0)) : v; };
    // Starting at 1 keeps the divisor above zero when there are no samples or all are 0.
    double high = 1;
    for (const auto& s : samples) high = std::max(high, y(series.value(s)));
    // A gold peak of 25000 gives 4.4, rounded up to a top of 1e5; a linear peak of 42 gives 46.2,
    // so 47.
    high = series.logarithmic ? std::ceil(high) : std::ceil(high * 1.1);
    std::string out =
        fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='#fbf7f0' stroke='#999'/>\n",
                    kLeft, top, plotW, plotH);
    out += fmt::format("<text x='{}' y='{}' font-size='13'>{}</text>\n", kLeft + 6, top + 15,
                       series.name);
    // At most eight lines a panel: every decade up to 10^8, then every second, third...
    const int decades = static_cast<int>(high), every = std::max(1, (decades + 7) / 8);
    // With a top of 1e20, `every` is 27 / 8 = 3 and there are 20 / 3 = 6 steps, labelled 1e0, 1e3
    // and so on to 1e18.
    const int ticks = series.logarithmic ? decades / every : 4;
    const double step = series.logarithmic ? every : high / ticks;
    for (int t = 0; t <= ticks; ++t) {
        const double v = step * t;
        // SVG's y grows downwards, so the height of a value is taken off the bottom edge.
        const double py = top + plotH - plotH * v / high;
        const std::string label = series.logarithmic ? fmt::format("1e{}", static_cast<int>(v))
                                                     : fmt::format("{:.0f}", v);
        out += fmt::format(
            "<line x1='{}' y1='{:.1f}' x2='{}' y2='{:.1f}' stroke='#ddd'/><text x='{}' y='{:.1f}' "
            "font-size='10' text-anchor='end'>{}</text>\n",
            kLeft, py, kLeft + plotW, py, kLeft - 4, py + 3, label);
    }
    for (double minute : resets) {
        const double px = kLeft + plotW * minute / 60.0 / hours;
        out += fmt::format(
            "<line x1='{0:.1f}' y1='{1}' x2='{0:.1f}' y2='{2}' stroke='#c33' "
            "stroke-dasharray='4 3'/>\n",
            px, top, top + plotH);
    }
    std::string points;
    for (const auto& s : samples) {
        const double px = kLeft + plotW * s.minute / 60.0 / hours;
        const double py = top + plotH - plotH * y(series.value(s)) / high;
        points += fmt::format("{:.1f},{:.1f} ", px, py);
    }
    out += fmt::format("<polyline fill='none' stroke='{}' stroke-width='1.5' points='{}'/>\n",
                       series.colour, points);
    return out;
}

}  // namespace

std::string BalancePlot::Svg(const std::vector<BalanceBot::Sample>& samples,
                             const std::vector<double>& resetMinutes, const std::string& title) {
    const std::vector<Series> series = {
        {"gold", "#b8860b", true, [](const auto& s) { return s.gold; }},
        {"gold per second", "#2e7d32", true, [](const auto& s) { return s.goldPerSecond; }},
        {"best item this round", "#1565c0", false,
         [](const auto& s) { return static_cast<double>(s.highest); }},
        {"hearts held", "#ad1457", false, [](const auto& s) { return s.hearts; }},
    };
    // The last sample sets the right edge, so samples must be in time order. At least one hour
    // keeps the divisions by `hours` valid.
    const double hours = std::max(1.0, samples.empty() ? 1.0 : samples.back().minute / 60.0);
    const double height = kTop + series.size() * (kPanelHeight + kGap) + 20;
    std::string out = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' "
        "font-family='sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n"
        "<text x='{}' y='24' font-size='16'>{}</text>\n",
        kWidth, height, kLeft, title);
    for (size_t i = 0; i < series.size(); ++i)
        out += Panel(samples, resetMinutes, series[i], kTop + i * (kPanelHeight + kGap), hours);
    // The last panel has no gap below it, so one is taken back: 40 + 800 - 30 + 5 = 815.
    const double axisY = kTop + series.size() * (kPanelHeight + kGap) - kGap + 5;
    const int step = hours > 48 ? 24 : hours > 12 ? 6 : 1;
    for (int h = 0; h <= hours; h += step) {
        const double px = kLeft + (kWidth - kLeft - kRight) * h / hours;
        out += fmt::format(
            "<text x='{:.1f}' y='{:.1f}' font-size='10' text-anchor='middle'>{}h</text>\n", px,
            axisY + 10, h);
    }
    out += "</svg>\n";
    return out;
}

}  // namespace yr
