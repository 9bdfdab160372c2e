/*
 * Places the save manager and the session on two persistent scene nodes, and offers the manager
 * and its store to whatever else the build context serves. It also binds two operations on the
 * manager that can be called by name through the action registry.
 */
#include "foundation/StoreFeature.h"

#include "foundation/PersistentSession.h"
#include "foundation/SaveManager.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace yr {

void StoreFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    Node* store = scene.CreateNode("SaveManager");
    store->persistent = true;
    auto* manager = store->AddComponent<SaveManager>();
    context.Provide(manager);
    // Provided separately, so that a component can depend on the store without knowing the manager
    // it comes from.
    context.Provide(&manager->GetStore());
    Node* session = scene.CreateNode("PersistentSession");
    session->persistent = true;
    session->AddComponent<PersistentSession>();
}

void StoreFeature::RegisterActions(ActionRegistry& registry) {
    registry.Register<SaveManager>(
        "SaveManager.SaveBackup", {}, [](SaveManager& store, const std::vector<ActionArg>&) {
            // A failed backup ends as an error line; without the catch the exception would pass
            // through the registry to whoever invoked the action.
            try {
                store.SaveBackup();
            } catch (const std::exception& error) {
                Log::Error(std::string("Could not write a backup: ") + error.what());
            }
        });
    registry.Register<SaveManager>("SaveManager.EraseData", {},
                                   [](SaveManager& store, const std::vector<ActionArg>&) {
                                       store.GetStore().EraseAndRestart();
                                   });
}

}  // namespace yr
