#pragma once
#include <mutex>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TypeName.h"

namespace yr {

// The generic single-instance accessor for long-lived components (the store, the session).
// `Instance()` finds the one object of T in the scene, or makes one, and says which it did.
template <class T>
class Singleton : public Component {
  public:
    static T* Instance();
    static bool HasLiveInstance() { return _instance && !_instance->IsDestroyed(); }

    ~Singleton() override {
        if (_instance == self_) _instance = nullptr;
    }

  protected:
    static inline T* _instance = nullptr;
    static inline std::mutex _lock;

  private:
    T* self_ = nullptr;
};

template <class T>
T* Singleton<T>::Instance() {
    std::lock_guard<std::mutex> guard(_lock);
    if (_instance && !_instance->IsDestroyed()) return _instance;
    _instance = nullptr;
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    auto all = scene->FindAllObjectsOfType<T>();
    if (all.size() > 1) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
        _instance = all.front();
    } else if (all.empty()) {
        std::string name = "(singleton) " + ClassName<T>();
        Node* node = scene->CreateNode(name);
        node->persistent = true;
        _instance = node->AddComponent<T>();
        Log::Debug("[Singleton] An instance of " + ClassName<T>() +
                   " is needed in the scene, so '" + name + "' was created.");
    } else {
        _instance = all.front();
        Log::Debug("[Singleton] Using instance already created: " + _instance->Name());
    }
    static_cast<Singleton<T>*>(_instance)->self_ = _instance;
    return _instance;
}

// The plain lookup the game's managers use: the object registers itself when created;
// `Instance()` searches the scene when it is unset or its object is gone.
template <class T>
class SceneInstance {
  public:
    static T* Instance() {
        if (instance && !instance->IsDestroyed()) return instance;
        // Managers ask for absent ones often; search again only once the scene has changed.
        if (!instance && searchedAt_ == Scene::StructureVersion()) return nullptr;
        Remember(nullptr);
        if (Scene* scene = Scene::Current()) Remember(scene->FindObjectOfType<T>());
        searchedAt_ = Scene::StructureVersion();
        return instance;
    }

  protected:
    SceneInstance() = default;
    ~SceneInstance() {
        if (instanceBase_ == this) Remember(nullptr);
    }
    void RegisterInstance(T* self) { Remember(self); }
    static inline T* instance = nullptr;

  private:
    static void Remember(T* object) {
        instance = object;
        instanceBase_ = object;
    }
    static inline SceneInstance* instanceBase_ = nullptr;
    static inline uint64_t searchedAt_ = 0;
};

}  // namespace yr
