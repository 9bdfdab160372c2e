#pragma once

namespace yr {

class ImageLookRegistry;

// How an item slot's material shows: "_NormalTex" is the item, "_BlinkTex" its brighter
// frame while "_Blink" is on, and "_Active" below one half greys the preview of an empty
// slot. Every item picture carries its level (index + 1) in the corner, so that no one has
// to tell items apart by colour alone.
class ItemMaterial {
  public:
    static void Register(ImageLookRegistry& registry);
};

}  // namespace yr
