#pragma once
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/ActionBinding.h"
#include "platform/Component.h"
#include "platform/TypeName.h"

namespace yr {

class BuildContext;

// The operations that buttons, toggles and content records may call, by name
// ("MergeManager.IncreaseGlobalMult"). Each feature registers its bindable operations once,
// naming the class whose object runs them; the objects are the ones the features offer while
// they build the scene (BuildContext::Provide). A call that content makes to an operation
// whose object was not built is a content error once the scene is built.
class ActionRegistry {
  public:
    using Function = std::function<void(const std::vector<ActionArg>&)>;
    // What is wrong with the arguments of a call in the built scene, or "" (a screen's name).
    using ArgCheck = std::function<std::string(void* target, const std::vector<ActionArg>&)>;
    struct Entry {
        std::vector<ArgKind> params;
        std::function<void(void* target, const std::vector<ActionArg>&)> function;
        // One per number parameter, in order: no call reaches the operation with a number
        // outside its range, so operations never see what would overflow their sums.
        std::vector<ArgRange> ranges;
        std::type_index target = typeid(void);  // void: no object runs it
        std::string targetName;
        ArgCheck sceneCheck;
        bool (*gone)(void* target) = nullptr;  // a destroyed component
    };

    static ActionRegistry& Global();

    // `ranges` gives every number parameter its range, in order; a number parameter without
    // one throws std::logic_error, as does a range outside `limits` (the parameters' types).
    // An operation no object runs:
    void Register(const std::string& name, std::vector<ArgKind> params, Function function,
                  std::vector<ArgRange> ranges = {}, const std::vector<ArgRange>& limits = {});
    // An operation run on the object of class T.
    template <class T>
    void Register(const std::string& name, std::vector<ArgKind> params,
                  std::function<void(T&, const std::vector<ActionArg>&)> function,
                  std::vector<ArgRange> ranges = {});
    // Binds an operation by its pointer; the argument kinds follow from its parameters. A
    // member runs on the object of its class (or of `Target`, for a member a base declares).
    template <auto Operation, class Target = binding::ClassOf<Operation>>
    void Bind(const std::string& name, std::vector<ArgRange> ranges = {});
    // Checks the arguments of every content call to `name` against the built scene (a
    // screen's name), once it is built.
    template <class T>
    void CheckInScene(const std::string& name,
                      std::function<std::string(T&, const std::vector<ActionArg>&)> check);

    const Entry* Find(const std::string& name) const;
    // What is wrong with these arguments for the named operation (their number, kinds and
    // ranges), or "" when it may run with them.
    std::string CheckArgs(const std::string& name, const std::vector<ActionArg>& args) const;
    // Runs the operation; an unknown name, arguments CheckArgs refuses or an object that is
    // not there log an error line and run nothing.
    bool Invoke(const std::string& name, const std::vector<ActionArg>& args) const;
    std::vector<std::string> Names() const;
    // Reads the words of a script line as the arguments of the named operation, with the
    // checks content gets; returns what is wrong, or "" with the arguments in `out`.
    std::string ParseArgs(const std::string& name, const std::vector<std::string>& words,
                          std::vector<ActionArg>& out) const;

    static const char* KindName(ArgKind kind);

    // ---- The built scene ----
    // Forgets the objects and the content calls of the scene before (a build begins).
    void BeginBuild();
    // Takes the objects the features offered while building.
    void UseTargets(const BuildContext& context);
    void ClearTargets() { targets_.clear(); }
    // The object that runs the operation, or nullptr.
    void* TargetOf(const Entry& entry) const;
    // Remembers a call read from content, to check it against the built scene.
    void NoteContentCall(const std::string& name, const std::vector<ActionArg>& args,
                         const std::string& file, const std::string& entry) const;
    // Throws ContentError (file and entry of the call) for the first content call whose
    // object was not built or whose arguments the built scene refuses.
    void CheckContentCalls() const;

  private:
    // Checks the entry's ranges against `limits` (throwing std::logic_error) and keeps it.
    void Add(const std::string& name, Entry entry, const std::vector<ArgRange>& limits);

    template <class T>
    static constexpr bool (*GoneCheck())(void*) {
        if constexpr (std::is_base_of_v<Component, T>)
            return [](void* target) { return static_cast<T*>(target)->IsDestroyed(); };
        else
            return nullptr;
    }

    struct ContentCall {
        std::string name;
        std::vector<ActionArg> args;
        std::string file;
        std::string entry;
    };

    std::map<std::string, Entry> entries_;
    std::unordered_map<std::type_index, void*> targets_;
    mutable std::vector<ContentCall> contentCalls_;
};

template <class T>
void ActionRegistry::Register(const std::string& name, std::vector<ArgKind> params,
                              std::function<void(T&, const std::vector<ActionArg>&)> function,
                              std::vector<ArgRange> ranges) {
    Entry entry;
    entry.params = std::move(params);
    entry.function = [function](void* target, const std::vector<ActionArg>& args) {
        function(*static_cast<T*>(target), args);
    };
    entry.ranges = std::move(ranges);
    entry.target = typeid(T);
    entry.targetName = ClassName<T>();
    entry.gone = GoneCheck<T>();
    Add(name, std::move(entry), {});
}

template <auto Operation, class Target>
void ActionRegistry::Bind(const std::string& name, std::vector<ArgRange> ranges) {
    using Traits = binding::Traits<decltype(Operation)>;
    using Params = typename Traits::Params;
    constexpr size_t count = std::tuple_size_v<Params>;
    Entry entry;
    entry.params = binding::Kinds<Params>(std::make_index_sequence<count>{});
    entry.ranges = std::move(ranges);
    if constexpr (std::is_void_v<Target>) {
        entry.function = [](void* target, const std::vector<ActionArg>& args) {
            Traits::template Call<Operation>(target, args, std::make_index_sequence<count>{});
        };
    } else {
        entry.function = [](void* target, const std::vector<ActionArg>& args) {
            Traits::template Call<Operation, Target>(target, args,
                                                     std::make_index_sequence<count>{});
        };
        entry.target = typeid(Target);
        entry.targetName = ClassName<Target>();
        entry.gone = GoneCheck<Target>();
    }
    Add(name, std::move(entry), binding::NumberLimits<Params>(std::make_index_sequence<count>{}));
}

template <class T>
void ActionRegistry::CheckInScene(
    const std::string& name, std::function<std::string(T&, const std::vector<ActionArg>&)> check) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return;
    it->second.sceneCheck = [check](void* target, const std::vector<ActionArg>& args) {
        return check(*static_cast<T*>(target), args);
    };
}

// One bound call: an operation's name and its arguments.
struct ActionCall {
    std::string name;
    std::vector<ActionArg> args;
};

// A list of bound calls run in order, as a button click or a content record triggers them.
class ActionList {
  public:
    ActionList() = default;
    explicit ActionList(std::vector<ActionCall> calls) : calls_(std::move(calls)) {}

    // Reads [{"call": "...", "args": [...]}, ...] (a single object is also taken), checking
    // each name, each key and the arguments against the registry; throws ContentError naming
    // file and entry. The calls are checked again once the scene is built.
    static ActionList FromJson(const nlohmann::json& value, const std::string& file,
                               const std::string& entry,
                               const ActionRegistry& registry = ActionRegistry::Global());

    void Add(ActionCall call) { calls_.push_back(std::move(call)); }
    void Invoke(const ActionRegistry& registry = ActionRegistry::Global()) const;
    bool Empty() const { return calls_.empty(); }
    const std::vector<ActionCall>& Calls() const { return calls_; }

  private:
    std::vector<ActionCall> calls_;
};

}  // namespace yr
