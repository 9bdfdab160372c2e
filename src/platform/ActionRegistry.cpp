/*
 * Keeps operations under their names, with argument kinds, number ranges and the class of object
 * they run on, and runs them for content and for typed words. Calls read from JSON are checked at
 * once and noted; a later pass checks them against the objects the game really has. For one build
 * the order is BeginBuild, reading the content, UseTargets, then CheckContentCalls, because
 * BeginBuild empties both the targets and the noted calls. Invoke repeats the checks each time,
 * since objects may be gone by then.
 */
#include "platform/ActionRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/BuildContext.h"
#include "platform/ContentError.h"
#include "platform/FloatChars.h"
#include "platform/Log.h"

namespace yr {
namespace {

bool Matches(const ActionArg& arg, ArgKind kind) {
    switch (kind) {
        case ArgKind::Number:
            return std::holds_alternative<double>(arg);
        case ArgKind::Bool:
            return std::holds_alternative<bool>(arg);
        case ArgKind::Text:
            return std::holds_alternative<std::string>(arg);
    }
    // Reached only by a value outside the enumeration; such a kind matches nothing.
    return false;
}

// Whole numbers in full (2147483647), others in the general format (1e+300).
std::string NumberText(double value) {
    char buffer[32];
    // Below 1e15 a whole number has at most 15 digits, so it fits the buffer with its sign.
    // Anything else takes %g, which keeps six significant digits: 0.25 stays "0.25".
    const bool whole = std::abs(value) < 1e15 && value == std::floor(value);
    std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%g", value);
    return buffer;
}

std::string RangeText(const ArgRange& range) {
    return "from " + NumberText(range.min) + " to " + NumberText(range.max);
}

// NaN fails both comparisons and so lies in no range.
bool Within(double value, const ArgRange& range) {
    return value >= range.min && value <= range.max;
}

ActionArg ArgFromJson(const nlohmann::json& v, const std::string& file, const std::string& entry) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    throw ContentError(file, entry, "argument " + v.dump() + " is not a number, bool or text");
}

ActionCall CallFromJson(const nlohmann::json& v, const std::string& file, const std::string& entry,
                        const ActionRegistry& registry) {
    if (!v.is_object() || !v.contains("call") || !v["call"].is_string())
        throw ContentError(file, entry, "an action needs {\"call\": \"Class.Operation\"}");
    // Refuses a misspelt key such as "arg" by its name, rather than ignoring it and running the
    // call without its arguments or blaming their count.
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() != "call" && it.key() != "args")
            throw ContentError(file, entry,
                               "unknown key \"" + it.key() +
                                   "\" in an action: it takes \"call\" and \"args\" only");
    }
    ActionCall call{v["call"].get<std::string>(), {}};
    const ActionRegistry::Entry* target = registry.Find(call.name);
    if (!target) throw ContentError(file, entry, "unknown action \"" + call.name + "\"");
    if (v.contains("args")) {
        if (!v["args"].is_array()) throw ContentError(file, entry, "\"args\" must be a list");
        for (auto& a : v["args"]) call.args.push_back(ArgFromJson(a, file, entry));
    }
    // Checked before it is noted, because CheckContentCalls passes the noted arguments to the
    // scene check without testing their count or kinds again.
    if (std::string problem = registry.CheckArgs(call.name, call.args); !problem.empty())
        throw ContentError(file, entry, problem);
    registry.NoteContentCall(call.name, call.args, file, entry);
    return call;
}

}  // namespace

ActionRegistry& ActionRegistry::Global() {
    // Built on first use, so code that registers during static initialisation finds it ready.
    static ActionRegistry registry;
    return registry;
}

// For functions that need no object: the wrapper drops the target pointer, so that Invoke can call
// every entry in the same way.
void ActionRegistry::Register(const std::string& name, std::vector<ArgKind> params,
                              Function function, std::vector<ArgRange> ranges,
                              const std::vector<ArgRange>& limits) {
    Entry entry;
    entry.params = std::move(params);
    entry.function = [function](void*, const std::vector<ActionArg>& args) { function(args); };
    entry.ranges = std::move(ranges);
    Add(name, std::move(entry), limits);
}

void ActionRegistry::Add(const std::string& name, Entry entry,
                         const std::vector<ArgRange>& limits) {
    // Ranges belong to the number parameters alone, in their order: Text, Number, Number needs
    // exactly two.
    const auto numbers =
        static_cast<size_t>(std::count(entry.params.begin(), entry.params.end(), ArgKind::Number));
    if (entry.ranges.size() != numbers)
        throw std::logic_error(name + " has " + std::to_string(numbers) +
                               " number argument(s) but " + std::to_string(entry.ranges.size()) +
                               " range(s)");
    for (size_t i = 0; i < entry.ranges.size(); ++i) {
        const ArgRange& range = entry.ranges[i];
        // Limits may be fewer than the ranges; a range without one is taken to fit. For a 32-bit
        // integer parameter, a range of 0 to 3000000000 is refused because its upper end is beyond
        // 2147483647.
        const bool fits =
            i >= limits.size() || (Within(range.min, limits[i]) && Within(range.max, limits[i]));
        // Written as a negated comparison so that a NaN at either end is refused too.
        if (!(range.min <= range.max) || !fits)
            throw std::logic_error(name + ": the range " + RangeText(range) +
                                   " does not fit its argument");
    }
    // A name registered again replaces the earlier entry.
    entries_[name] = std::move(entry);
}

void ActionRegistry::BeginBuild() {
    targets_.clear();
    contentCalls_.clear();
}

void ActionRegistry::UseTargets(const BuildContext& context) {
    targets_ = context.Points();
}

// Gives null when the build offered no object of the entry's class, when the pointer offered is
// null, or when the entry's own test says that the object is gone. Both callers must handle null
// before running anything.
void* ActionRegistry::TargetOf(const Entry& entry) const {
    auto it = targets_.find(entry.target);
    if (it == targets_.end() || !it->second) return nullptr;
    if (entry.gone && entry.gone(it->second)) return nullptr;
    return it->second;
}

// Const because the content reader holds the registry by const reference. The file and entry are
// kept so that a later error can still name where the call was written.
void ActionRegistry::NoteContentCall(const std::string& name, const std::vector<ActionArg>& args,
                                     const std::string& file, const std::string& entry) const {
    contentCalls_.push_back({name, args, file, entry});
}

// Needs the targets of the finished build: before UseTargets, every noted call on an object would
// be refused. It stops at the first call that fails.
void ActionRegistry::CheckContentCalls() const {
    for (const ContentCall& call : contentCalls_) {
        const Entry* entry = Find(call.name);
        if (!entry) continue;  // refused when it was read
        void* target = nullptr;
        // typeid(void) marks an operation without an object; its target stays null, and the scene
        // check gets that null.
        if (entry->target != typeid(void)) {
            target = TargetOf(*entry);
            if (!target)
                throw ContentError(
                    call.file, call.entry,
                    call.name + ": the game has no " + entry->targetName + " to run it");
        }
        if (!entry->sceneCheck) continue;
        const std::string problem = entry->sceneCheck(target, call.args);
        if (!problem.empty()) throw ContentError(call.file, call.entry, call.name + ": " + problem);
    }
}

const ActionRegistry::Entry* ActionRegistry::Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

// An empty text means the arguments fit; otherwise the text says what is wrong. The count is
// compared first, so that the loop can index the parameters by argument.
std::string ActionRegistry::CheckArgs(const std::string& name,
                                      const std::vector<ActionArg>& args) const {
    const Entry* target = Find(name);
    if (!target) return "no bound operation named " + name;
    if (args.size() != target->params.size())
        return name + " takes " + std::to_string(target->params.size()) + " argument(s), got " +
               std::to_string(args.size());
    // Counts number arguments only, since ranges has no entry for the others: for Text, Number the
    // second argument uses ranges[0].
    size_t number = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string which = name + " argument " + std::to_string(i + 1);
        // Must come before std::get below, which throws when the argument holds another kind.
        if (!Matches(args[i], target->params[i]))
            return which + " must be " + KindName(target->params[i]);
        if (target->params[i] != ArgKind::Number) continue;
        const ArgRange& range = target->ranges[number++];
        const double value = std::get<double>(args[i]);
        if (!Within(value, range))
            return which + " must be " + RangeText(range) + ", not " + NumberText(value);
    }
    return "";
}

// False means that the operation did not run and the reason was logged. True means only that it
// was called: its own result is dropped, and an exception from it reaches the caller.
bool ActionRegistry::Invoke(const std::string& name, const std::vector<ActionArg>& args) const {
    if (std::string problem = CheckArgs(name, args); !problem.empty()) {
        Log::Error(Find(name) ? problem : "No bound operation named " + name);
        return false;
    }
    // Cannot be null here, as CheckArgs reports an unknown name as a problem.
    const Entry* e = Find(name);
    void* target = nullptr;
    if (e->target != typeid(void)) {
        target = TargetOf(*e);
        if (!target) {
            Log::Error(name + ": the game has no " + e->targetName + " to run it");
            return false;
        }
    }
    if (e->sceneCheck) {
        const std::string problem = e->sceneCheck(target, args);
        if (!problem.empty()) {
            Log::Error(name + ": " + problem);
            return false;
        }
    }
    e->function(target, args);
    return true;
}

std::vector<std::string> ActionRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, _] : entries_) names.push_back(name);
    return names;
}

// Turns typed words into arguments by the kinds the operation declares. An unknown name or a wrong
// count leaves out untouched; a later failure leaves in it the words converted so far, so use it
// only when the returned text is empty.
std::string ActionRegistry::ParseArgs(const std::string& name,
                                      const std::vector<std::string>& words,
                                      std::vector<ActionArg>& out) const {
    const Entry* target = Find(name);
    if (!target) return "no bound operation named " + name;
    if (words.size() != target->params.size())
        return name + " takes " + std::to_string(target->params.size()) + " argument(s), got " +
               std::to_string(words.size());
    out.clear();
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        switch (target->params[i]) {
            case ArgKind::Number: {
                double value = 0;
                const char* end = word.data() + word.size();
                auto [p, ec] = FromChars(word.data(), end, value);
                // The whole word must be used up, so "12abc" is refused, and so are infinities and
                // NaN.
                if (ec != std::errc() || p != end || !std::isfinite(value))
                    return name + " argument " + std::to_string(i + 1) + " must be a number, not " +
                           word;
                out.emplace_back(value);
                break;
            }
            case ArgKind::Bool:
                if (word != "true" && word != "false")
                    return name + " argument " + std::to_string(i + 1) +
                           " must be true or false, not " + word;
                out.emplace_back(word == "true");
                break;
            case ArgKind::Text:
                out.emplace_back(word);
                break;
        }
    }
    // Only the kinds are settled by now; this adds the range check, so that typed numbers meet the
    // same bounds as those from content.
    return CheckArgs(name, out);
}

const char* ActionRegistry::KindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::Number:
            return "a number";
        case ArgKind::Bool:
            return "true or false";
        case ArgKind::Text:
            return "a text";
    }
    return "?";
}

// Null gives an empty list, one object a single call, and an array its calls in order. The first
// bad call throws, so a partly read list is never returned.
ActionList ActionList::FromJson(const nlohmann::json& value, const std::string& file,
                                const std::string& entry, const ActionRegistry& registry) {
    ActionList list;
    if (value.is_null()) return list;
    if (value.is_object()) {
        list.Add(CallFromJson(value, file, entry, registry));
    } else if (value.is_array()) {
        for (auto& v : value) list.Add(CallFromJson(v, file, entry, registry));
    } else {
        throw ContentError(file, entry, "actions must be an object or a list of objects");
    }
    return list;
}

void ActionList::Invoke(const ActionRegistry& registry) const {
    // Each result is ignored: a refused call is logged by the registry and the ones after it still
    // run.
    for (auto& call : calls_) registry.Invoke(call.name, call.args);
}

}  // namespace yr
