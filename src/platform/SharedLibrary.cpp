/*
 * Opens a library by name with dlopen and looks up its symbols through the handle until the object
 * is destroyed.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace yr {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& soname, std::string& error) {
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    void* handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* why = ::dlerror();
        error = why ? why : soname + " cannot be opened";
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, soname));
}

SharedLibrary::~SharedLibrary() {
    ::dlclose(handle_);
}

void* SharedLibrary::Find(const char* name) const {
    return ::dlsym(handle_, name);
}

}  // namespace yr
