# Writes the build's version and commit into a source file, at every build: the commit moves
# without the build being configured again. The file is rewritten only when its text changes.
# Used as: cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... -P BuildInfo.cmake
set(commit "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
    --match "no-tags-wanted" OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND described)
    set(commit "${described}")
  endif()
endif()
set(text "// Written by the build: the version of the project and the commit it was built from.
#include \"platform/BuildInfo.h\"

namespace yr::BuildInfo {
const char* Version() { return \"${VERSION}\"; }
const char* Commit() { return \"${commit}\"; }
}  // namespace yr::BuildInfo
")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
