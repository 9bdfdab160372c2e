#pragma once
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/ActionBinding.h"

namespace yr {

// The operations that buttons, toggles and content records may call, by name
// ("MergeManager.IncreaseGlobalMult"). Each manager registers its bindable operations once.
class ActionRegistry {
  public:
    using Function = std::function<void(const std::vector<ActionArg>&)>;
    struct Entry {
        std::vector<ArgKind> params;
        Function function;
        // One per number parameter, in order: no call reaches the operation with a number
        // outside its range, so operations never see what would overflow their sums.
        std::vector<ArgRange> ranges;
    };

    static ActionRegistry& Global();

    // `ranges` gives every number parameter its range, in order; a number parameter without
    // one throws std::logic_error, as does a range outside `limits` (the parameters' types).
    void Register(const std::string& name, std::vector<ArgKind> params, Function function,
                  std::vector<ArgRange> ranges = {}, const std::vector<ArgRange>& limits = {});
    // Binds an operation by its pointer; the argument kinds follow from its parameters.
    // A member runs on the class's single instance and does nothing when there is none.
    template <auto Operation>
    void Bind(const std::string& name, std::vector<ArgRange> ranges = {}) {
        using Traits = binding::Traits<decltype(Operation)>;
        using Params = typename Traits::Params;
        constexpr size_t count = std::tuple_size_v<Params>;
        Register(
            name, binding::Kinds<Params>(std::make_index_sequence<count>{}),
            [](const std::vector<ActionArg>& args) {
                Traits::template Call<Operation>(args, std::make_index_sequence<count>{});
            },
            std::move(ranges), binding::NumberLimits<Params>(std::make_index_sequence<count>{}));
    }
    const Entry* Find(const std::string& name) const;
    // What is wrong with these arguments for the named operation (their number, kinds and
    // ranges), or "" when it may run with them.
    std::string CheckArgs(const std::string& name, const std::vector<ActionArg>& args) const;
    // Runs the operation; an unknown name or arguments CheckArgs refuses log an error line
    // and run nothing.
    bool Invoke(const std::string& name, const std::vector<ActionArg>& args) const;
    std::vector<std::string> Names() const;
    // Reads the words of a script line as the arguments of the named operation, with the
    // checks content gets; returns what is wrong, or "" with the arguments in `out`.
    std::string ParseArgs(const std::string& name, const std::vector<std::string>& words,
                          std::vector<ActionArg>& out) const;

    static const char* KindName(ArgKind kind);

  private:
    std::map<std::string, Entry> entries_;
};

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
    // each name and argument against the registry; throws ContentError naming file and entry.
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
