#pragma once
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/TypeName.h"

namespace yr {

class Content;
class Scene;

// What a feature builds with: the scene, the content, and the extension points that the
// features before it offer (the bars, the options screen, the screen stack, the board).
// Points are looked up by type, so a feature attaches to a typed object, never to a node
// found by its name.
class BuildContext {
  public:
    BuildContext(Scene& scene, const Content& content) : scene_(scene), content_(content) {}

    Scene& GetScene() const { return scene_; }
    const Content& GetContent() const { return content_; }

    template <class T>
    void Provide(T* point) {
        points_[std::type_index(typeid(T))] = point;
    }
    // The point, or nullptr when no feature offers it (a test scene may leave it out).
    template <class T>
    T* Find() const {
        auto it = points_.find(std::type_index(typeid(T)));
        return it == points_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // The point a feature cannot do without.
    template <class T>
    T& Get() const {
        if (T* point = Find<T>()) return *point;
        throw std::logic_error("no feature offers " + ClassName<T>() + " before it is needed");
    }

    // Every point offered, by type: the objects that bound operations run on.
    const std::unordered_map<std::type_index, void*>& Points() const { return points_; }

  private:
    Scene& scene_;
    const Content& content_;
    std::unordered_map<std::type_index, void*> points_;
};

}  // namespace yr
