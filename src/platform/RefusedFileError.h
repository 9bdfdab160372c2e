#pragma once

#include <filesystem>
#include <string>

#include "platform/FileError.h"

namespace yr {

// A file the game will not read: not a regular file (a FIFO would block the start, a link to
// /dev/zero never ends) or larger than any file the game writes. Such a file is set aside by
// renaming it, never copied.
class RefusedFileError : public FileError {
  public:
    RefusedFileError(std::filesystem::path path, std::string reason);
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

}  // namespace yr
