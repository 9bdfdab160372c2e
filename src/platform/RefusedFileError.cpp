/*
 * Builds the message that what() returns and gives the base class EINVAL as its error number.
 */
#include "platform/RefusedFileError.h"

#include <cerrno>

namespace yr {

RefusedFileError::RefusedFileError(std::filesystem::path path, std::string reason)
    : FileError("read", path, EINVAL),
      message_("cannot read " + path.string() + ": " + std::move(reason)) {}

}  // namespace yr
