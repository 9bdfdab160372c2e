#pragma once
#include <stdexcept>
#include <string>

namespace yr {

// A fault in the game's content: which file, which entry, and what is wrong.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string entry, const std::string& problem)
        : std::runtime_error(file + ": " + entry + ": " + problem),
          file_(std::move(file)),
          entry_(std::move(entry)) {}
    const std::string& File() const { return file_; }
    const std::string& Entry() const { return entry_; }

private:
    std::string file_;
    std::string entry_;
};

}  // namespace yr
