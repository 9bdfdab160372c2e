#pragma once

namespace yr {

class CurrencyController;
class Node;
class Scene;
class SoulGemMenu;
struct PrestigeParts;

// The hearts screen under `screens`: the hearts held and to gain, the reset button, the
// requirement notice, the confirmation pop-up and the overlay with its particles.
SoulGemMenu* BuildSoulGemMenu(Scene& scene, Node* screens, double requirement,
                              const PrestigeParts& parts);

// The prestige button on the top bar, hidden until the board shows it; its heart fills with
// the hearts a reset would give of `currency`'s run.
Node* BuildPrestigeButton(Scene& scene, Node* topBar, SoulGemMenu* menu,
                          const CurrencyController& currency);

}  // namespace yr
