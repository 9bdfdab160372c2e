#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

class Image;

// The base of the components that tint a rune picture: the picture's material takes the
// symbol as "_Texture" and the tier colour as "_TargetHue", and its opacity as "_Alpha"; the
// renderer draws the texture tinted toward that hue.
class TreatMatReplacer : public Component {
  public:
    virtual void Replace(const std::string& texture, Color targetHue) {
        (void)texture;
        (void)targetHue;
    }

    static Image& GetReplacement(Image& material, const std::string& texture, Color targetHue);
    static Image& GetAlphaMat(Image& material, float alpha);
};

}  // namespace yr
