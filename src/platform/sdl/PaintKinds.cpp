/*
 * Works out which painted kinds a component's type belongs to. Of looks in its table of 256 slots
 * and calls Find on a miss; two types that share a slot push each other out of it, but the map
 * still remembers both, so the casts run once per type.
 */
#include "platform/sdl/PaintKinds.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Outline.h"
#include "platform/ParticleEmitter.h"
#include "platform/ProgressBar.h"
#include "platform/ScrollView.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace yr {

uint16_t PaintKinds::Find(const std::type_info* type, const Component& c) {
    auto it = kinds_.find(type);
    if (it != kinds_.end()) return it->second;
    // Kinds add up as bits, and a 0 is remembered too.
    uint16_t kinds = 0;
    if (dynamic_cast<const Image*>(&c)) kinds |= kImage;
    if (dynamic_cast<const Button*>(&c)) kinds |= kButton;
    if (dynamic_cast<const Outline*>(&c)) kinds |= kOutline;
    if (dynamic_cast<const ProgressBar*>(&c)) kinds |= kProgress;
    if (dynamic_cast<const Toggle*>(&c)) kinds |= kToggle;
    if (dynamic_cast<const TextInput*>(&c)) kinds |= kTextInput;
    if (dynamic_cast<const Label*>(&c)) kinds |= kLabel;
    if (dynamic_cast<const ParticleEmitter*>(&c)) kinds |= kParticles;
    if (dynamic_cast<const Animator*>(&c)) kinds |= kAnimator;
    if (dynamic_cast<const ScrollView*>(&c)) kinds |= kScrollView;
    kinds_.emplace(type, kinds);
    return kinds;
}

}  // namespace yr
