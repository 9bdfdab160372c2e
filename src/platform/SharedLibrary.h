#pragma once
#include <memory>
#include <string>

namespace yr {

// A library opened while the game runs instead of linked: the network and desktop-reminder
// libraries bring some forty more shared libraries with them, whose loading at start-up cost
// more than the rest of the game's start, while most sessions never use them.
class SharedLibrary {
  public:
    // Null with `error` telling why when the library cannot be opened.
    static std::unique_ptr<SharedLibrary> Open(const std::string& soname, std::string& error);
    // The library stays mapped: what it registered to run at exit must still be there.
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Sets `function` to the library's `name` (dependencies included); false, with `error`
    // naming the missing symbol, when it has none.
    template <class Function>
    bool Bind(Function*& function, const char* name, std::string& error) const {
        function = reinterpret_cast<Function*>(Find(name));
        if (!function) error = soname_ + " has no " + name;
        return function != nullptr;
    }

  private:
    SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}
    void* Find(const char* name) const;

    void* handle_;
    std::string soname_;
};

}  // namespace yr
