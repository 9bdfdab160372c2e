#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace yr::test {

// How a child program ended: killed by SIGKILL (as the crash tests mean it to be), or its exit
// code (-1 when it did not exit), and what it printed.
struct ChildRun {
    bool killed = false;
    int exitCode = -1;
    std::string output;
};

// Runs `words` (the program first) with its standard output in `outputFile` and its errors
// dropped, and waits for it.
inline ChildRun RunChild(std::vector<std::string> words, const std::filesystem::path& outputFile) {
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, words[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    ChildRun run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::stringstream text;
    text << std::ifstream(outputFile).rdbuf();
    run.output = text.str();
    return run;
}

}  // namespace yr::test
