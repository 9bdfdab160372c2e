#include "platform/ActionRegistry.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/BuildContext.h"
#include "platform/ContentError.h"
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
    return false;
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
    if (call.args.size() != target->params.size())
        throw ContentError(file, entry,
                           call.name + " takes " + std::to_string(target->params.size()) +
                               " argument(s), got " + std::to_string(call.args.size()));
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (!Matches(call.args[i], target->params[i]))
            throw ContentError(file, entry,
                               call.name + " argument " + std::to_string(i + 1) + " must be " +
                                   ActionRegistry::KindName(target->params[i]));
    }
    registry.NoteContentCall(call.name, call.args, file, entry);
    return call;
}

}  // namespace

ActionRegistry& ActionRegistry::Global() {
    static ActionRegistry registry;
    return registry;
}

void ActionRegistry::Register(const std::string& name, std::vector<ArgKind> params,
                              Function function) {
    Entry entry;
    entry.params = std::move(params);
    entry.function = [function](void*, const std::vector<ActionArg>& args) { function(args); };
    entries_[name] = std::move(entry);
}

void ActionRegistry::BeginBuild() {
    targets_.clear();
    contentCalls_.clear();
}

void ActionRegistry::UseTargets(const BuildContext& context) {
    targets_ = context.Points();
}

void* ActionRegistry::TargetOf(const Entry& entry) const {
    auto it = targets_.find(entry.target);
    if (it == targets_.end() || !it->second) return nullptr;
    if (entry.gone && entry.gone(it->second)) return nullptr;
    return it->second;
}

void ActionRegistry::NoteContentCall(const std::string& name, const std::vector<ActionArg>& args,
                                     const std::string& file, const std::string& entry) const {
    contentCalls_.push_back({name, args, file, entry});
}

void ActionRegistry::CheckContentCalls() const {
    for (const ContentCall& call : contentCalls_) {
        const Entry* entry = Find(call.name);
        if (!entry) continue;  // refused when it was read
        void* target = nullptr;
        if (entry->target != typeid(void)) {
            target = TargetOf(*entry);
            if (!target)
                throw ContentError(
                    call.file, call.entry,
                    call.name + ": the game has no " + entry->targetName + " to run it");
        }
        if (!entry->check) continue;
        const std::string problem = entry->check(target, call.args);
        if (!problem.empty()) throw ContentError(call.file, call.entry, call.name + ": " + problem);
    }
}

const ActionRegistry::Entry* ActionRegistry::Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

bool ActionRegistry::Invoke(const std::string& name, const std::vector<ActionArg>& args) const {
    const Entry* e = Find(name);
    if (!e) {
        Log::Error("No bound operation named " + name);
        return false;
    }
    void* target = nullptr;
    if (e->target != typeid(void)) {
        target = TargetOf(*e);
        if (!target) {
            Log::Error(name + ": the game has no " + e->targetName + " to run it");
            return false;
        }
    }
    if (e->check) {
        const std::string problem = e->check(target, args);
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
                auto [p, ec] = std::from_chars(word.data(), end, value);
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
    return "";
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
    for (auto& call : calls_) registry.Invoke(call.name, call.args);
}

}  // namespace yr
