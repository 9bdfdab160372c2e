#pragma once

namespace yr {

// The calls that led here, written to a file descriptor for a crash report: first the raw
// frames (which need no memory of their own, in case the heap is what broke), then each frame's
// function and source line, read with libdw from the program's symbols and from its debug
// information when it was split off into a file of its own (beside the program, or in
// ../lib/debug/yarrowen from it, or below /usr/lib/debug).
class Backtrace {
  public:
    // Loads what taking a backtrace needs, so that a crash does not have to.
    static void Prepare();
    // Leaves out the innermost `skip` frames (the crash handler's own).
    static void Write(int fd, int skip);
};

}  // namespace yr
