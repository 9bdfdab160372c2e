/*
 * Looks a screen up by its node's name; a missing root, node or UIScreen component gives nullptr.
 */
#include "shell/ScreenStack.h"

#include "platform/Node.h"
#include "shell/UIScreen.h"

namespace yr {

UIScreen* ScreenStack::Find(const std::string& name) const {
    Node* node = root_ ? root_->FindChild(name) : nullptr;
    return node ? node->GetComponent<UIScreen>() : nullptr;
}

}  // namespace yr
