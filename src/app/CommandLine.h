#pragma once
#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "platform/BuildInfo.h"

namespace yr::CommandLine {

// Every program exits 2 on a usage error, as its help says.
inline constexpr int kUsageError = 2;

// Gives the program --version (the version and the commit).
inline void AddVersion(CLI::App& app, const std::string& program) {
    app.set_version_flag("--version", BuildInfo::VersionLine(program));
}

// Parses the command line; the exit code when the program should stop there: 0 after
// --help or --version, kUsageError after a usage error (which CLI11 has printed).
inline std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kUsageError;
    }
    return std::nullopt;
}

}  // namespace yr::CommandLine
