/*
 * Writes tint, texture and opacity straight into the image passed in and returns that same image;
 * no copy is made, so the caller's picture changes.
 */
#include "board/TreatMatReplacer.h"

#include "platform/Image.h"

namespace yr {

Image& TreatMatReplacer::GetReplacement(Image& material, const std::string& texture,
                                        Color targetHue) {
    material.SetColour("_TargetHue", targetHue);
    material.SetTexture("_Texture", texture);
    return material;
}

Image& TreatMatReplacer::GetAlphaMat(Image& material, float alpha) {
    material.SetFloat("_Alpha", alpha);
    return material;
}

}  // namespace yr
