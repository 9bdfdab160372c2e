// yarrowen-save: inspect, edit, check and restore the game's save files.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/SaveTool.h"
#include "platform/RealFileSystem.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Reads, edits, checks and restores Yarrowen save files.\n"
        "Exit codes: 0 done, 1 damaged file or no such key, 2 bad input or I/O error."};
    app.require_subcommand(1);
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
    std::string asInt, asFloat, asDouble, asText;
    CLI::Option_group* kind = set->add_option_group("kind", "The value and its kind");
    kind->add_option("--int", asInt, "32-bit integer");
    kind->add_option("--float", asFloat, "32-bit float");
    kind->add_option("--double", asDouble, "64-bit float");
    kind->add_option("--text", asText, "Text");
    kind->require_option(1);
    set->add_flag("--force", force, "Allow changing the kind of a key");

    CLI::App* validate = app.add_subcommand("validate", "Check that every byte is accounted for");
    validate->add_option("FILE", file, "Save file")->required();

    CLI::App* restore = app.add_subcommand("restore", "Put backup N (0-3) back as the save");
    restore->add_option("DATA_DIR", dataDir, "The game's data folder")->required();
    restore->add_option("N", index, "Backup number, 0 to 3")->required();

    CLI11_PARSE(app, argc, argv);

    yr::RealFileSystem files;
    yr::SaveTool tool(files, std::cout, std::cerr);
    if (*dump) return tool.Dump(file, salvage);
    if (*get) return tool.Get(file, key);
    if (*validate) return tool.Validate(file);
    if (*restore) return tool.Restore(dataDir, index);
    if (kind->get_option("--int")->count())
        return tool.Set(file, key, yr::TaggedKind::Int, asInt, force);
    if (kind->get_option("--float")->count())
        return tool.Set(file, key, yr::TaggedKind::Float, asFloat, force);
    if (kind->get_option("--double")->count())
        return tool.Set(file, key, yr::TaggedKind::Double, asDouble, force);
    return tool.Set(file, key, yr::TaggedKind::Text, asText, force);
}
