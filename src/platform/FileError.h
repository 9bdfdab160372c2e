#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace yr {

// Thrown by a FileSystem when the operating system refuses an operation: says which operation,
// on which path, and the system's reason (errno).
class FileError : public std::runtime_error {
  public:
    FileError(std::string operation, std::filesystem::path path, int errorCode);

    const std::string& Operation() const { return operation_; }
    const std::filesystem::path& Path() const { return path_; }
    int ErrorCode() const { return errorCode_; }

  private:
    std::string operation_;
    std::filesystem::path path_;
    int errorCode_;
};

}  // namespace yr
