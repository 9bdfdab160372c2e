#include "platform/BackHandler.h"

#include "platform/Scene.h"

namespace yr {

bool BackHandler::CloseTopmost(Scene& scene) {
    auto order = scene.DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (auto& c : (*it)->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<BackHandler*>(c.get()); h && h->IsOpenForBack()) {
                h->CloseForBack();
                return true;
            }
        }
    }
    return false;
}

}  // namespace yr
