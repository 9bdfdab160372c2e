// yarrowen-save: inspect, edit, check, restore, export and import the game's save files.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SaveTool.h"
#include "platform/ContentLocator.h"
#include "platform/RealFileSystem.h"

namespace {

// The smithy ids of the game's content, which name the per-smithy keys; none when the content
// cannot be found (then every prefix of a smithy key counts as an id).
std::vector<std::string> SmithyIds() {
    std::vector<std::string> ids;
    const std::string dir = yr::ContentLocator::Find();
    if (dir.empty()) return ids;
    std::ifstream in(std::filesystem::path(dir) / "smithies.json");
    // The false turns exceptions off: malformed or unreadable JSON gives a discarded value, which
    // is not an object, so the next check returns an empty list.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("smithies") || !doc["smithies"].is_array()) return ids;
    // Entries without a text id are skipped one by one, so a single odd entry does not cost the
    // others.
    for (const auto& smithy : doc["smithies"])
        if (smithy.is_object() && smithy.contains("id") && smithy["id"].is_string())
            ids.push_back(smithy["id"].get<std::string>());
    return ids;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Reads, edits, checks, restores, exports and imports Yarrowen save files.\n"
        "Exit codes: 0 done, 1 damaged file or save line, or no such key, 2 bad input or\n"
        "I/O error, 3 a game is running on the data folder (set, restore, import)."};
    yr::CommandLine::AddVersion(app, "yarrowen-save");
    // Exactly one subcommand must be given. The dispatch at the end relies on this: once the other
    // six are ruled out, only set can be left.
    app.require_subcommand(1);
    // Several subcommands bind the same variables, which works because only one of them is parsed
    // in a run. The backup number stays text and is handed to the tool as typed.
    std::string file, key, value, dataDir, index;
    bool salvage = false, force = false;

    CLI::App* dump = app.add_subcommand("dump", "Print every entry as JSON, in file order");
    dump->add_option("FILE", file, "Save file")->required();
    dump->add_flag("--salvage", salvage, "Print what a damaged file still holds");

    CLI::App* get = app.add_subcommand("get", "Print the value of one key");
    get->add_option("FILE", file, "Save file")->required();
    get->add_option("KEY", key, "Key")->required();

    CLI::App* set = app.add_subcommand("set", "Store one value, keeping every other entry");
    set->add_option("FILE", file, "Save file")->required();
    set->add_option("KEY", key, "Key")->required();
    // All four values are kept as typed, whatever their kind, and go to the tool together with the
    // kind chosen.
    std::string asInt, asFloat, asDouble, asText;
    CLI::Option_group* kind = set->add_option_group("kind", "The value and its kind");
    kind->add_option("--int", asInt, "32-bit integer");
    kind->add_option("--float", asFloat, "32-bit float");
    kind->add_option("--double", asDouble, "64-bit float");
    kind->add_option("--text", asText, "Text");
    // One kind, no more and no fewer, so the dispatch can treat text as the case that remains
    // after the three numeric ones.
    kind->require_option(1);
    set->add_flag("--force", force,
                  "Allow changing the kind of a key, or a kind the game does not read it with");

    CLI::App* validate = app.add_subcommand("validate", "Check that every byte is accounted for");
    validate->add_option("FILE", file, "Save file")->required();

    CLI::App* restore = app.add_subcommand("restore", "Put backup N (0-3) back as the save");
    restore->add_option("DATA_DIR", dataDir, "The game's data folder")->required();
    restore->add_option("N", index, "Backup number, 0 to 3")->required();

    CLI::App* exportSave =
        app.add_subcommand("export", "Print the save as one line of text, to import elsewhere");
    exportSave->add_option("SAVE", file, "Save file")->required();

    // Kept apart from file because it names the exported line to read, or - for standard input,
    // and not a save.
    std::string source;
    CLI::App* importSave = app.add_subcommand(
        "import", "Make a line from export the save of a data folder, keeping the old one");
    importSave->add_option("DATA_DIR", dataDir, "The game's data folder")->required();
    importSave->add_option("FILE", source, "File holding the line, or - for standard input")
        ->required();

    if (auto code = yr::CommandLine::Parse(app, argc, argv)) return *code;

    yr::RealFileSystem files;
    // The clock is passed as a function, not as a time, so the tool can ask for the time when it
    // needs it. The smithy ids are looked up for every subcommand, and an empty list is accepted.
    yr::SaveTool tool(files, std::cout, std::cerr, std::chrono::system_clock::now,
                      yr::StoreKeyKinds(SmithyIds()));
    // A subcommand converts to true when it was the one parsed. Each call's result becomes the
    // exit code.
    if (*dump) return tool.Dump(file, salvage);
    if (*get) return tool.Get(file, key);
    if (*validate) return tool.Validate(file);
    if (*restore) return tool.Restore(dataDir, index);
    if (*exportSave) return tool.Export(file);
    if (*importSave) return tool.Import(dataDir, source, std::cin);
    // Only set reaches this point. The count tells whether the option was given, so an empty value
    // still goes to the tool under its own kind and does not fall through to text.
    if (kind->get_option("--int")->count())
        return tool.Set(file, key, yr::TaggedKind::Int, asInt, force);
    if (kind->get_option("--float")->count())
        return tool.Set(file, key, yr::TaggedKind::Float, asFloat, force);
    if (kind->get_option("--double")->count())
        return tool.Set(file, key, yr::TaggedKind::Double, asDouble, force);
    return tool.Set(file, key, yr::TaggedKind::Text, asText, force);
}
