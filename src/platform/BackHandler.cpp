/*
 * Finds the open screen nearest the front by walking the scene's draw order backwards, for callers
 * that want its node or want it closed.
 */
#include "platform/BackHandler.h"

#include <utility>

#include "platform/Scene.h"

namespace yr {
namespace {

// The open handler drawn last, with its node.
std::pair<Node*, BackHandler*> Topmost(Scene& scene) {
    auto order = scene.DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& c : (*it)->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            // BackHandler is reached by a cross-cast from the component, so only handlers that are
            // themselves components are found.
            if (auto* h = dynamic_cast<BackHandler*>(c.get()); h && h->IsOpenForBack())
                return {*it, h};
        }
    return {nullptr, nullptr};
}

}  // namespace

Node* BackHandler::TopmostOpen(Scene& scene) {
    return Topmost(scene).first;
}

bool BackHandler::CloseTopmost(Scene& scene) {
    BackHandler* top = Topmost(scene).second;
    if (!top) return false;
    top->CloseForBack();
    return true;
}

}  // namespace yr
