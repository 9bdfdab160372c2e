/*
 * Builds a complete game session in a temporary folder of its own, lets tests act on it through
 * scenario commands, and turns refused gestures and undeclared error lines into test failures.
 * Error lines are collected from before the session starts until after it is gone, and judged at
 * the end. The file also makes patched copies of content folders, shared by all tests in the
 * process.
 */
#include "harness/GameHarness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/Button.h"

namespace yr::test {

std::string MakeTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    return buffer.data();
}

namespace {

// The patched copies, removed when the process ends.
struct PatchedContents {
    std::map<std::string, std::string> dirs;
    ~PatchedContents() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        for (const auto& [key, dir] : dirs) std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

std::string PatchedTestContent(const std::string& file, const std::string& keys) {
    return PatchedContent(YARROWEN_TEST_CONTENT_DIR, file, keys);
}

std::string PatchedContent(const std::string& base, const std::string& file,
                           const std::string& keys) {
    static PatchedContents made;
    // The line breaks keep the parts apart: without them "a" + "bc" and "ab" + "c" would give the
    // same key.
    const std::string key = base + "\n" + file + "\n" + keys;
    if (auto it = made.dirs.find(key); it != made.dirs.end()) return it->second;
    const std::string dir = MakeTempDir("yarrowen-content");
    std::filesystem::copy(base, dir);
    const std::string path = dir + "/" + file + ".json";
    // If the content has no such file, the patch is applied to an empty object and the file is
    // created.
    nlohmann::json doc = nlohmann::json::object();
    if (std::ifstream in(path); in) doc = nlohmann::json::parse(in);
    const nlohmann::json patch = nlohmann::json::parse(keys);
    // Replaces whole top-level values: a nested object in the patch is not merged with the old
    // one.
    for (const auto& [name, value] : patch.items()) doc[name] = value;
    std::ofstream(path) << doc.dump(2);
    made.dirs[key] = dir;
    return dir;
}

std::string HeldSpawnContent() {
    return HeldSpawnContent(YARROWEN_TEST_CONTENT_DIR);
}

std::string HeldSpawnContent(const std::string& base) {
    return PatchedContent(base, "board", R"({"maxSpawnTime": 1000000, "spawnTime": 1000000})");
}

GameHarness::GameHarness(std::string contentDir, uint64_t seed, std::string language) {
    root_ = MakeTempDir("yarrowen-test");
    dataDir_ = root_ + "/data";
    configDir_ = root_ + "/config";
    SessionConfig config;
    config.contentDir = std::move(contentDir);
    config.dataDir = dataDir_;
    config.configDir = configDir_;
    config.seed = seed;
    config.fakeClocks = true;
    config.language = std::move(language);
    Log::SetQuiet(true);
    // Registered before the session exists, so errors logged while it starts are collected too.
    errorSink_ = Log::AddSink([this](const Log::Line& line) {
        if (line.level == Log::Level::Error) errorLines_.push_back(line.text);
    });
    session_ = std::make_unique<GameSession>(config);
    session_->Start();
    commands_ = std::make_unique<ScenarioCommands>(*session_, out_);
}

GameHarness::~GameHarness() {
    // The order matters. The commands refer to the session and go first; the session ends while
    // the sink still listens, so errors from its shutdown count. The sink captures `this` and must
    // be removed before the harness is gone.
    commands_.reset();
    session_.reset();
    Log::RemoveSink(errorSink_);
    CheckErrorLines();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

// Matches by substring, and one fragment may excuse many lines. A declared fragment that never
// appears is not a failure, so a test that needs the error must check for it itself.
void GameHarness::CheckErrorLines() const {
    for (const std::string& line : errorLines_) {
        bool expected = false;
        for (const std::string& fragment : expectedErrors_)
            expected = expected || line.find(fragment) != std::string::npos;
        if (!expected) ADD_FAILURE() << "unexpected error line: " << line;
    }
}

// ADD_FAILURE does not stop the test, so the steps after a refused gesture still run.
void GameHarness::Drag(int fromSlot, int toSlot) {
    std::string e = commands_->Drag(fromSlot, toSlot);
    if (!e.empty()) ADD_FAILURE() << "drag " << fromSlot << " " << toSlot << ": " << e;
}

void GameHarness::Tap(int slot) {
    std::string e = commands_->Tap(slot);
    if (!e.empty()) ADD_FAILURE() << "tap " << slot << ": " << e;
}

void GameHarness::Click(const std::string& button) {
    std::string e = commands_->Click(button);
    if (!e.empty()) ADD_FAILURE() << "click " << button << ": " << e;
}

std::string GameHarness::LabelText(const std::string& node) {
    std::string error;
    std::string text = commands_->LabelText(node, &error);
    if (!error.empty()) ADD_FAILURE() << error;
    return text;
}

bool GameHarness::ButtonInteractable(const std::string& node) {
    Node* n = GetScene().FindNode(node);
    auto* b = n ? n->GetComponent<Button>() : nullptr;
    if (!b) {
        ADD_FAILURE() << "no button named " << node;
        return false;
    }
    // A button under an inactive parent counts as not interactable, even when its own flag is set.
    return b->interactable && n->ActiveInHierarchy();
}

// Returns the error instead of failing the test, so a test can also expect a command to be
// refused.
std::string GameHarness::Run(const std::string& line) {
    return commands_->Run(line);
}

}  // namespace yr::test
