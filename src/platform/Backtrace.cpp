/*
 * Writes a crash report in two passes over one captured array of frames. The raw pass comes first,
 * so its lines are already out if the symbol lookup, which allocates, fails. The second pass opens
 * a libdwfl session on the running process and resolves each frame through it.
 */
#include "platform/Backtrace.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace yr {
namespace {

// Deeper stacks lose their outermost frames.
constexpr int kMaxFrames = 64;

void Say(int fd, const char* text) {
    if (::write(fd, text, std::strlen(text)) < 0) return;
}

// The program's own folder first, as the build leaves it, then where the install puts it.
char kDebugPath[] = ":.debug:../lib/debug/yarrowen:/usr/lib/debug";
// The callbacks take the address of a char pointer, so the path needs this variable besides the
// array.
char* debugPath = kDebugPath;

const Dwfl_Callbacks kCallbacks = {
    dwfl_linux_proc_find_elf,
    dwfl_standard_find_debuginfo,
    nullptr,
    &debugPath,
};

void WriteFrame(int fd, Dwfl* dwfl, int index, void* frame) {
    // A return address points after the call: the call's line is the byte before it.
    const Dwarf_Addr pc = reinterpret_cast<Dwarf_Addr>(frame) - (index > 0 ? 1 : 0);
    Dwfl_Module* module = dwfl ? dwfl_addrmodule(dwfl, pc) : nullptr;
    const char* symbol = module ? dwfl_module_addrname(module, pc) : nullptr;
    int status = -1;
    char* readable = symbol ? abi::__cxa_demangle(symbol, nullptr, nullptr, &status) : nullptr;
    std::string text = "  #" + std::to_string(index) + " ";
    text += status == 0 && readable ? readable : symbol ? symbol : "??";
    std::free(readable);
    int lineNumber = 0;
    Dwfl_Line* line = module ? dwfl_module_getsrc(module, pc) : nullptr;
    const char* file =
        line ? dwfl_lineinfo(line, nullptr, &lineNumber, nullptr, nullptr, nullptr) : nullptr;
    if (file) {
        text += " at " + std::string(file) + ":" + std::to_string(lineNumber);
    } else if (module) {
        const char* object = dwfl_module_info(module, nullptr, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr);
        text += " in " + std::string(object ? object : "??");
    }
    text += "\n";
    Say(fd, text.c_str());
}

}  // namespace

void Backtrace::Prepare() {
    void* frames[2];
    backtrace(frames, 2);  // the first call loads the unwinder
}

void Backtrace::Write(int fd, int skip) {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    if (count <= skip) return;
    Say(fd, "frames:\n");
    backtrace_symbols_fd(frames + skip, count - skip, fd);
    Dwfl* dwfl = dwfl_begin(&kCallbacks);
    if (dwfl && (dwfl_linux_proc_report(dwfl, getpid()) != 0 ||
                 dwfl_report_end(dwfl, nullptr, nullptr) != 0)) {
        dwfl_end(dwfl);
        dwfl = nullptr;
    }
    Say(fd, "backtrace:\n");
    // Numbering restarts after the skipped frames: with skip 2, frames[2] is written as #0 and its
    // address is looked up unchanged.
    for (int i = skip; i < count; ++i) WriteFrame(fd, dwfl, i - skip, frames[i]);
    if (dwfl) dwfl_end(dwfl);
}

}  // namespace yr
