#pragma once
#include <map>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A picture (or a plain panel when `sprite` is empty) tinted by `color`. Named material
// parameters carry what a shader would read (textures, floats, colours), e.g. "_NormalTex",
// "_Blink", "_TargetHue". Each image holds its own parameters: changing one never changes another.
class Image : public Component {
  public:
    std::string sprite;
    Color color = Color::White();
    float cornerRadius = 0.0f;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    bool greyed = false;

    std::map<std::string, std::string> textures;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colours;

    void SetTexture(const std::string& name, std::string id) { textures[name] = std::move(id); }
    void SetFloat(const std::string& name, float v) { floats[name] = v; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    void SetColour(const std::string& name, Color c) { colours[name] = c; }
    Color GetColour(const std::string& name, Color fallback = Color::White()) const {
        auto it = colours.find(name);
        return it == colours.end() ? fallback : it->second;
    }
    // Asked for by the painter every frame: a reference, no copy.
    const std::string& GetTexture(const std::string& name) const {
        static const std::string kNone;
        auto it = textures.find(name);
        return it == textures.end() ? kNone : it->second;
    }
};

}  // namespace yr
