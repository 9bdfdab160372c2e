// The five treat tiers must stay apart for players with the three common colour-vision
// deficiencies, not only for those without. Each colour is seen as a dichromat sees it
// (Machado, Oliveira and Fernandes 2009, full severity, in linear sRGB), then every pair is
// compared with the CIEDE2000 difference. The threshold is in docs/DECISIONS.md.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Color.h"
#include "progression/ColourHelper.h"

namespace yr {
namespace {

constexpr double kMinimumDifference = 12.0;
constexpr double kPi = 3.14159265358979323846;

using Rgb = std::array<double, 3>;
using Lab = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Row i of the matrix gives output channel i from the red, green and blue of the input, in linear
// light.
struct Vision {
    const char* name;
    Matrix matrix;
};

// The order matters: the test of the old colours takes deuteranopia as kVisions[2]. Each row sums
// to 1 within rounding, so greys look the same to every vision here.
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// Undoes the sRGB curve for a channel from 0 to 1, with a straight piece near black; 0.5 becomes
// about 0.214.
double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The matrices hold for linear light, so the channels are decoded first. Negative and large
// factors can push a result out of range: pure red under protanopia gives a blue of -0.003882,
// which is clamped to 0.
Rgb Seen(Color colour, const Matrix& m) {
    const Rgb lin{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
    return out;
}

// Linear sRGB to CIELAB under D65.
Lab ToLab(const Rgb& c) {
    // Dividing x and z by the D65 white makes white come out as x = y = z = 1, and so as L 100
    // with a and b at 0.
    const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
    // Below 216/24389 a straight line replaces the cube root, which is too steep near zero. Both
    // give 6/29 at the joint, so there is no jump.
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Degrees(double radians) {
    // atan2 gives -180 to 180, while the hue steps below count on 0 to 360; -90 becomes 270.
    const double d = radians * 180.0 / kPi;
    return d < 0 ? d + 360.0 : d;
}
double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005), with kL = kC = kH = 1.
double DeltaE2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for weak colours: g is 0.5 at chroma 0 and falls towards 0 as the mean
    // chroma grows well past 25.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
    const double cp1 = std::hypot(a1, p[2]), cp2 = std::hypot(a2, q[2]);
    const double h1 = cp1 == 0 ? 0 : Degrees(std::atan2(p[2], a1));
    const double h2 = cp2 == 0 ? 0 : Degrees(std::atan2(q[2], a2));
    double dh = 0;
    // A grey has no hue, so with one in the pair dh stays 0. Otherwise the short way round the
    // circle is taken: from 350 to 10 is first -340, then 20.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = q[0] - p[0], dC = cp2 - cp1;
    // Turns the angle into a distance scaled by both chromas, so a hue difference counts for
    // little between near-greys.
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));
    const double lMean = (p[0] + q[0]) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        // The mean must lie on the short arc too: 350 and 10 give 0, not 180, and 350 and 4 give
        // 357. With a grey in the pair the plain sum stands, which is the other colour's hue,
        // since the grey's is 0.
        hMean = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2
                : h1 + h2 < 360           ? (h1 + h2 + 360) / 2
                                          : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    // A bell around hue 275, in the blues. Away from it dTheta, and with it the rotation term rT,
    // is close to 0.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    // The divisors grow with chroma, so the same step counts for less between vivid colours than
    // between greys.
    const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

// The start value lies far above the differences compared here, so the first pair replaces it.
struct Closest {
    double difference = 1e9;
    std::string pair;
};

// Tiers must come in the order of kNames. As j starts after i, the ten pairs are each seen once
// and the lower tier is named first, which is why the test below expects "Rare/Epic". On a tie the
// earlier pair stays.
Closest ClosestTiers(const std::array<Color, 5>& tiers, const Vision& vision) {
    static const char* const kNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    Closest closest;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) {
            const double d = DeltaE2000(ToLab(Seen(tiers[i], vision.matrix)),
                                        ToLab(Seen(tiers[j], vision.matrix)));
            if (d < closest.difference) closest = {d, std::string(kNames[i]) + "/" + kNames[j]};
        }
    return closest;
}

// The order of the keys fixes the place of each tier in the array. substr(1) drops the sign before
// the hex digits. An unreadable file or a missing key throws, so the test fails instead of
// comparing default colours.
std::array<Color, 5> ContentTiers(const std::string& folder) {
    std::ifstream in(folder + "/runes.json");
    const auto doc = nlohmann::json::parse(in);
    const auto& c = doc.at("tierColours");
    std::array<Color, 5> tiers;
    int i = 0;
    for (const char* key : {"common", "uncommon", "rare", "epic", "legendary"})
        tiers[i++] = Color::FromHex(
            static_cast<uint32_t>(std::stoul(c.at(key).get<std::string>().substr(1), nullptr, 16)));
    return tiers;
}

// Holds the formula to known results before the tier tests rely on it. The first pair lies near
// hue 275, where the rotation term counts.
TEST(TierColourTest, TheDifferenceMatchesPublishedPairs) {
    // Pairs 1, 7 and 17 of Sharma, Wu and Dalal's CIEDE2000 test data.
    EXPECT_NEAR(DeltaE2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    // The first colour is grey, so hue plays no part. For the second g is about 0.5, which takes a
    // to -1.5 and the chroma to 2.5; with a mean chroma of 1.25 the result is 2.5 / 1.05625 =
    // 2.3669.
    EXPECT_NEAR(DeltaE2000({50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}), 2.3669, 1e-4);
    EXPECT_NEAR(DeltaE2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 1e-4);
}

TEST(TierColourTest, TheOldRareAndEpicWereTooCloseUnderDeuteranopia) {
    const std::array<Color, 5> old{Color::FromHex(0xD8D4CC), Color::FromHex(0x62D46A),
                                   Color::FromHex(0x4DA6FF), Color::FromHex(0xB767FF),
                                   Color::FromHex(0xFFA62E)};
    // Raising a colour's contrast is not the point here: these values stay fixed, so that the
    // measure and the threshold together are shown to reject a pair.
    const Closest closest = ClosestTiers(old, kVisions[2]);
    EXPECT_EQ(closest.pair, "Rare/Epic");
    EXPECT_LT(closest.difference, kMinimumDifference)
        << "the check must catch what it was made for";
}

TEST(TierColourTest, EveryPairOfTiersStaysApartForEveryVision) {
    const ColourHelper defaults;
    const std::array<Color, 5> builtIn{defaults.commonColour, defaults.uncommonColour,
                                       defaults.rareColour, defaults.epicColour,
                                       defaults.legendaryColour};
    const std::string game = std::string(YARROWEN_TEST_CONTENT_DIR) + "/../../content";
    for (const auto& [what, tiers] :
         {std::pair{"the game's content", ContentTiers(game)},
          std::pair{"the test content", ContentTiers(YARROWEN_TEST_CONTENT_DIR)},
          std::pair{"the built-in colours", builtIn}}) {
        for (const Vision& vision : kVisions) {
            // Only the closest pair is checked: if it keeps the minimum, the other nine do too,
            // and on failure it is the pair to name.
            const Closest closest = ClosestTiers(tiers, vision);
            EXPECT_GE(closest.difference, kMinimumDifference)
                << what << " under " << vision.name << ": " << closest.pair;
        }
    }
}

}  // namespace
}  // namespace yr
