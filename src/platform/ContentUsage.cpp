/*
 * Records which JSON nodes were read and afterwards finds the first key that was not. An instance
 * makes itself the active one for its lifetime, readers mark nodes through Active, and
 * CheckAllRead then walks the documents. Marks are node addresses, so the check must get the same
 * Content that was read, with its documents still in place.
 */
#include "platform/ContentUsage.h"

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/ContentError.h"

namespace yr {
namespace {

// One per thread: reads on another thread are not recorded here.
thread_local ContentUsage* active = nullptr;

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

}  // namespace

// Remembers the usage it displaces and the destructor restores it, so usages may nest but must end
// in reverse order.
ContentUsage::ContentUsage() : previous_(active) {
    active = this;
}

ContentUsage::~ContentUsage() {
    active = previous_;
}

ContentUsage* ContentUsage::Active() {
    return active;
}

// A container counts as read when anything below it was, so an error names the outermost key that
// was wholly ignored.
bool ContentUsage::AnyRead(const nlohmann::json& node) const {
    if (read_.count(&node) || whole_.count(&node)) return true;
    if (node.is_structured())
        for (const auto& child : node)
            if (AnyRead(child)) return true;
    return false;
}

void ContentUsage::Check(const nlohmann::json& node, const std::string& file,
                         const std::string& path) const {
    if (whole_.count(&node)) return;
    // If "a" holds "b" and "c" and only "b" was read, "a" passes, and the walk inside it then
    // fails on "a.c".
    auto visit = [&](const nlohmann::json& child, const std::string& childPath,
                     const std::string& key) {
        if (whole_.count(&child)) return;
        if (!AnyRead(child))
            throw ContentError(file, childPath, "unknown key \"" + key + "\": nothing reads it");
        Check(child, file, childPath);
    };
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it)
            visit(it.value(), Join(path, it.key()), it.key());
    } else if (node.is_array()) {
        // A list's plain values and inner lists were read with the list; records in it
        // must have been read key by key.
        for (size_t i = 0; i < node.size(); ++i) {
            const auto& element = node[i];
            const std::string elementPath = Join(path, std::to_string(i));
            if (element.is_object())
                visit(element, elementPath, std::to_string(i));
            else if (element.is_array())
                Check(element, file, elementPath);
        }
    }
}

void ContentUsage::CheckAllRead(const Content& content) const {
    for (const std::string& name : content.Names()) {
        const auto& doc = content.File(name);
        if (doc.is_object() && doc.empty()) continue;
        Check(doc, name + ".json", "");
    }
}

}  // namespace yr
