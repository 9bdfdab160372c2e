#pragma once
#include <memory>
#include <vector>

#include "platform/Feature.h"

namespace yr {

class ActionRegistry;
class Content;
class Scene;
struct LanguageChoice;

using FeatureList = std::vector<std::unique_ptr<Feature>>;

// The game's subsystems in the order their objects are created and started.
FeatureList GameFeatures();

// Registers every feature's bindable operations (for buttons, content and scripts).
void RegisterAllActions(const FeatureList& features, ActionRegistry& registry);

// Builds the whole game scene: checks the content files against the features, lets each
// feature read its content and build, then finish, and fails on content nothing read and on
// content calls the built scene cannot run. Then the store learns which keys are claimed. The
// options offer the languages when a choice is given.
void BuildGameScene(Scene& scene, const Content& content, const FeatureList& features,
                    ActionRegistry& registry, LanguageChoice* languages = nullptr);

}  // namespace yr
