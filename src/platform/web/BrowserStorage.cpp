#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace yr {
namespace {

// The file system's calls that change what is under the root start a write of the changes
// on the page's next turn, which gathers what one frame changed into one transaction; a
// write asked for while one runs follows it.
BrowserStorage::Loaded whenLoaded = nullptr;

EM_JS(void, yr_storage_load, (const char* rootText), {
    var root = UTF8ToString(rootText);
    var storage = {saves : 0, failures : 0, busy : false, again : false, queued : false};
    Module["yarrowenStorage"] = storage;
    storage.sync = function() {
        storage.queued = false;
        if (storage.busy) {
            storage.again = true;
            return;
        }
        storage.busy = true;
        FS.syncfs(
            false, function(error) {
                storage.busy = false;
                if (error) {
                    storage.failures++;
                    console.error("error: Could not keep the game in the browser's storage: " +
                                  error);
                } else {
                    storage.saves++;
                }
                if (storage.again) {
                    storage.again = false;
                    storage.sync();
                }
            });
    };
    storage.changed = function() {
        if (storage.queued) return;
        storage.queued = true;
        setTimeout(storage.sync, 0);
    };
    var under = function(path) {
        return typeof path == "string" && (path == root || path.startsWith(root + "/"));
    };
    var watch = function(name, changes) {
        var call = FS[name];
        FS[name] = function() {
            var result = call.apply(FS, arguments);
            if (storage.watching && changes.apply(null, arguments)) storage.changed();
            return result;
        };
    };
    var pathChanges = function(path) {
        return under(path);
    };
    watch(
        "rename", function(from, to) { return under(from) || under(to); });
    watch("unlink", pathChanges);
    watch("rmdir", pathChanges);
    watch("mkdir", pathChanges);
    watch(
        "write", function(stream) { return under(stream.path); });
    watch(
        "close", function(stream) { return under(stream.path) && (stream.flags & 3) != 0; });

    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    FS.syncfs(
        true, function(error) {
            storage.watching = true;
            if (error) console.error("error: The browser's storage could not be read: " + error);
            Module["_yarrowen_storage_loaded"](error ? 0 : 1);
        });
});

EM_JS(void, yr_storage_save_now, (), {
    var storage = Module["yarrowenStorage"];
    if (storage && storage.watching) storage.sync();
});

}  // namespace

void BrowserStorage::Load(Loaded loaded) {
    whenLoaded = loaded;
    yr_storage_load(kRoot);
}

void BrowserStorage::SaveNow() {
    yr_storage_save_now();
}

}  // namespace yr

extern "C" EMSCRIPTEN_KEEPALIVE void yarrowen_storage_loaded(int ok) {
    if (yr::whenLoaded) yr::whenLoaded(ok != 0);
}
