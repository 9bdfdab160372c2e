/*
 * Composes the exception's message; the base is built first, so operation and path are read before
 * the members take them.
 */
#include "platform/FileError.h"

#include <cstring>

namespace yr {

FileError::FileError(std::string operation, std::filesystem::path path, int errorCode)
    : std::runtime_error("cannot " + operation + " " + path.string() + ": " +
                         std::strerror(errorCode)),
      operation_(std::move(operation)),
      path_(std::move(path)),
      errorCode_(errorCode) {}

}  // namespace yr
