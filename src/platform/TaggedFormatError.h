#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace yr {

// Thrown when bytes that must be a whole tagged file are not: names the byte offset where
// reading went wrong and the start of the entry that holds it.
class TaggedFormatError : public std::runtime_error {
  public:
    TaggedFormatError(std::size_t offset, std::size_t entryOffset, const std::string& what)
        : std::runtime_error("byte " + std::to_string(offset) + ": " + what),
          offset_(offset),
          entryOffset_(entryOffset),
          problem_(what) {}

    std::size_t Offset() const { return offset_; }
    std::size_t EntryOffset() const { return entryOffset_; }
    // What is wrong, without the offset.
    const std::string& Problem() const { return problem_; }

  private:
    std::size_t offset_;
    std::size_t entryOffset_;
    std::string problem_;
};

}  // namespace yr
