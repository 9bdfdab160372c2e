/*
 * Loads libxcb at run time, opens a separate X connection and reads from it the size of the
 * default screen and its work area. Connect does the fallible set-up and returns null unless every
 * step succeeded, so Ask relies on a bound function table and an open connection and checks
 * neither. The connection, the function pointers and the library belong to the probe, and its
 * destructor disconnects before the library goes. On builds without the X11 branch the same
 * members exist but give nothing.
 */
#include "platform/sdl/ScreenProbe.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/SharedLibrary.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define YARROWEN_X11_PROBE 1
#include <xcb/xcb.h>
#endif

namespace yr {

#ifdef YARROWEN_X11_PROBE

// libxcb is loaded with SDL's X11 support already: opening it costs nothing more.
struct ScreenProbe::Xcb {
    // decltype takes each pointer's type from the xcb header without evaluating the function name,
    // so the program needs no link to libxcb and still gets the exact signatures.
    decltype(&xcb_connect) connect = nullptr;
    decltype(&xcb_connection_has_error) hasError = nullptr;
    decltype(&xcb_disconnect) disconnect = nullptr;
    decltype(&xcb_get_setup) setup = nullptr;
    decltype(&xcb_setup_roots_iterator) roots = nullptr;
    decltype(&xcb_screen_next) next = nullptr;
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) propertyValue = nullptr;
    decltype(&xcb_get_property_value_length) propertyLength = nullptr;

    // Stops at the first function that cannot be bound and returns false with the later pointers
    // still null, so the table may be used only after a true result.
    bool Bind(const SharedLibrary& lib, std::string& error) {
        return lib.Bind(connect, "xcb_connect", error) &&
               lib.Bind(hasError, "xcb_connection_has_error", error) &&
               lib.Bind(disconnect, "xcb_disconnect", error) &&
               lib.Bind(setup, "xcb_get_setup", error) &&
               lib.Bind(roots, "xcb_setup_roots_iterator", error) &&
               lib.Bind(next, "xcb_screen_next", error) &&
               lib.Bind(internAtom, "xcb_intern_atom", error) &&
               lib.Bind(internAtomReply, "xcb_intern_atom_reply", error) &&
               lib.Bind(getProperty, "xcb_get_property", error) &&
               lib.Bind(getPropertyReply, "xcb_get_property_reply", error) &&
               lib.Bind(propertyValue, "xcb_get_property_value", error) &&
               lib.Bind(propertyLength, "xcb_get_property_value_length", error);
    }
};

namespace {

// SDL's X11 driver would be the one chosen: another driver asked for, or no X display, and
// there is nothing to ask.
bool SdlWouldUseX11() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An unset or empty variable counts as no preference and goes on to the display check;
    // anything but exactly "x11", such as "wayland", ends the probe here.
    if (driver && *driver && std::strcmp(driver, "x11") != 0) return false;
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

}  // namespace

std::unique_ptr<ScreenProbe> ScreenProbe::Connect() {
    if (!SdlWouldUseX11()) return nullptr;
    std::unique_ptr<ScreenProbe> probe(new ScreenProbe());
    std::string error;
    // The library is stored in the probe because the function pointers bound from it are valid
    // only while it stays open.
    probe->library_ = SharedLibrary::Open("libxcb.so.1", error);
    probe->xcb_ = std::make_unique<Xcb>();
    if (!probe->library_ || !probe->xcb_->Bind(*probe->library_, error)) return nullptr;
    xcb_connection_t* c = probe->xcb_->connect(nullptr, &probe->screen_);
    // Stored before the error check on purpose: xcb_connect hands back a connection object even
    // when it fails, and that too must be disconnected. Returning null below destroys the probe,
    // whose destructor then does it.
    probe->connection_ = c;
    if (!c || probe->xcb_->hasError(c)) return nullptr;
    return probe;
}

ScreenProbe::~ScreenProbe() {
    // Runs before the members are destroyed, while xcb_ and library_ still exist. connection_ is
    // null when Connect gave up before reaching the server, and then xcb_ may be null too.
    if (connection_) xcb_->disconnect(static_cast<xcb_connection_t*>(connection_));
}

std::optional<ScreenProbe::Screen> ScreenProbe::Ask() const {
    const Xcb& x = *xcb_;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_screen_iterator_t it = x.roots(x.setup(c));
    // screen_ is the number xcb_connect took from the display name: for ":0.1" it is 1, so the
    // iterator advances once. rem reaches zero when the server has fewer screens, and the answer
    // is then empty.
    for (int i = 0; i < screen_ && it.rem; ++i) x.next(&it);
    if (!it.rem) return std::nullopt;
    Screen s;
    s.bounds = {0, 0, it.data->width_in_pixels, it.data->height_in_pixels};
    s.usable = s.bounds;
    // As SDL works out a screen's usable area: the desktop's work area (the part its panels
    // leave), within the screen.
    const char* name = "_NET_WORKAREA";
    // The 1 asks for the atom only if it already exists, so the probe adds no name to the server.
    // From here on a failure still returns the full bounds as the usable area.
    xcb_intern_atom_reply_t* atom =
        x.internAtomReply(c, x.internAtom(c, 1, std::strlen(name), name), nullptr);
    if (!atom) return s;
    xcb_get_property_reply_t* property = x.getPropertyReply(
        c, x.getProperty(c, 0, it.data->root, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::free(atom);
    // The request was for four 32-bit values, hence 16 bytes: x, y, width and height of the first
    // desktop's area. A shorter or differently formatted property is ignored, which keeps the
    // array reads below within the reply.
    if (property && property->format == 32 && x.propertyLength(property) >= 16) {
        const auto* area = static_cast<const uint32_t*>(x.propertyValue(property));
        const SDL_Rect work{static_cast<int>(area[0]), static_cast<int>(area[1]),
                            static_cast<int>(area[2]), static_cast<int>(area[3])};
        // On a 1920x1080 screen with a 30-pixel top panel, {0, 30, 1920, 1050} lies inside the
        // bounds and is kept whole. An area that misses the screen altogether gives an empty
        // rectangle.
        if (!SDL_IntersectRect(&s.bounds, &work, &s.usable)) s.usable = {0, 0, 0, 0};
    }
    std::free(property);
    return s;
}

#else

// The header only declares this type, and the unique_ptr that holds it needs a complete type where
// the destructor is defined, so an empty one stands here.
struct ScreenProbe::Xcb {};

std::unique_ptr<ScreenProbe> ScreenProbe::Connect() {
    return nullptr;
}

ScreenProbe::~ScreenProbe() = default;

std::optional<ScreenProbe::Screen> ScreenProbe::Ask() const {
    return std::nullopt;
}

#endif

}  // namespace yr
