#include "platform/art/SpriteFactory.h"

namespace yr {

SpriteFactory& SpriteFactory::Global() {
    static SpriteFactory factory;
    return factory;
}

void SpriteFactory::RegisterPrefix(const std::string& prefix, SpritePainter painter) {
    byPrefix_[prefix] = std::move(painter);
}

void SpriteFactory::RegisterName(const std::string& id, SpritePainter painter) {
    byName_[id] = std::move(painter);
}

void SpriteFactory::RegisterAlias(const std::string& from, const std::string& to) {
    aliases_[from] = to;
}

void SpriteFactory::RegisterAliasPrefix(const std::string& from, const std::string& to) {
    for (auto& [known, replacement] : aliasPrefixes_)
        if (known == from) {
            replacement = to;
            return;
        }
    aliasPrefixes_.emplace_back(from, to);
}

void SpriteFactory::Clear() {
    byPrefix_.clear();
    byName_.clear();
    aliases_.clear();
    aliasPrefixes_.clear();
}

std::string SpriteFactory::Canonical(const std::string& id) const {
    if (auto it = aliases_.find(id); it != aliases_.end()) return it->second;
    for (const auto& [from, to] : aliasPrefixes_)
        if (id.rfind(from, 0) == 0) return to + id.substr(from.size());
    return id;
}

PixelBuffer SpriteFactory::Make(const std::string& requested, int width, int height) const {
    const std::string id = Canonical(requested);
    if (auto named = byName_.find(id); named != byName_.end())
        return named->second(id, width, height);
    size_t slash = id.find('/');
    // A prefix alone ("icon/") names nothing.
    if (slash == std::string::npos || slash == 0 || slash + 1 == id.size()) return {};
    auto painter = byPrefix_.find(id.substr(0, slash));
    if (painter == byPrefix_.end()) return {};
    return painter->second(id.substr(slash + 1), width, height);
}

}  // namespace yr
