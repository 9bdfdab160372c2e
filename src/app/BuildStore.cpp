/*
 * Creates two persistent nodes, one for the save store and one for the session, and registers the
 * actions that back up or erase the save. The actions go through SaveManager when they run and
 * keep no pointer from the build.
 */
#include "app/Builders.h"
#include "foundation/PersistentSession.h"
#include "foundation/SaveManager.h"
#include "platform/ActionRegistry.h"
#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace yr {

// Builds the save store and the long-lived session. Both outlive a scene reload.
void BuildStore(Scene& scene, const Content& content) {
    (void)content;
    Node* store = scene.CreateNode("SaveManager");
    store->persistent = true;
    store->AddComponent<SaveManager>();
    Node* session = scene.CreateNode("PersistentSession");
    session->persistent = true;
    session->AddComponent<PersistentSession>();
}

void RegisterStoreActions() {
    ActionRegistry& registry = ActionRegistry::Global();
    registry.Register("SaveManager.SaveBackup", {}, [](const std::vector<ActionArg>&) {
        SaveManager* store = SaveManager::Instance();
        if (!store) return;
        // Without this catch a failed write would throw into whatever ran the action; here it ends
        // in the log.
        try {
            store->SaveBackup();
        } catch (const std::exception& error) {
            Log::Error(std::string("Could not write a backup: ") + error.what());
        }
    });
    registry.Register("SaveManager.EraseData", {},
                      [](const std::vector<ActionArg>&) { SaveManager::EraseData(); });
}

}  // namespace yr
