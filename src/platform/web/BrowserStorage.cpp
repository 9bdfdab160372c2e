/*
 * Mirrors one folder of the page's in-memory files to IndexedDB. Load mounts the folder and fills
 * it from what was stored, then turns on the watching of changes and reports back to C++ through
 * yarrowen_storage_loaded. From then on wrapped FS calls collect changed paths in storage.dirty,
 * and flush, run by a timer or by SaveNow, writes or removes them. Until Load has run there is no
 * storage object, and SaveNow does nothing.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace yr {
namespace {

// The page's script calls back through a plain C function, so the callback waits here; a second
// Load would replace it.
BrowserStorage::Loaded whenLoaded = nullptr;

// The file system's calls that change what is under the root mark the paths they touch;
// the page's next turn writes those paths (or their removal) to IndexedDB in one
// transaction, started at once, so a page being closed still hands it over whole. A write
// that fails marks its paths again for the next one.
EM_JS(void, yr_storage_load, (const char* rootText), {
    var root = UTF8ToString(rootText);
    var storage = {saves : 0, failures : 0, busy : 0, queued : false, dirty : {}};
    Module["yarrowenStorage"] = storage;
    var under = function(path) {
        return typeof path == "string" && (path == root || path.startsWith(root + "/"));
    };
    var mark = function(path) {
        if (!under(path)) return;
        // Marked before the stat below, which throws for a path already gone: its removal must be
        // written too.
        storage.dirty[path] = true;
        try {  // a folder moved or made: everything in it
            var stat = FS.stat(path);
            if (FS.isDir(stat.mode))
                FS.readdir(path).forEach(function(name) {
                    if (name != "." && name != "..") mark(path + "/" + name);
                });
        } catch (e) {
        }
        if (!storage.queued && storage.watching) {
            storage.queued = true;
            setTimeout(storage.flush, 0);
        }
    };
    storage.flush = function() {
        storage.queued = false;
        var paths = Object.keys(storage.dirty);
        if (!paths.length || !storage.db) return;
        // Emptied before writing, so changes made while the transaction runs gather for the next
        // one.
        storage.dirty = {};
        var transaction;
        try {
            transaction = storage.db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        } catch (e) {
            paths.forEach(function(p) { storage.dirty[p] = true; });
            storage.failures++;
            console.error("error: Could not keep the game in the browser's storage: " + e);
            return;
        }
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        var ignore = function(){};
        paths.sort().forEach(function(path) {
            var there = true;
            try {
                // What the path is now decides, not which call marked it: after a.tmp is renamed
                // to a, the first is removed from the store and the second written.
                FS.stat(path);
            } catch (e) {
                there = false;
            }
            if (!there) return IDBFS.removeRemoteEntry(store, path, ignore);
            IDBFS.loadLocalEntry(
                path, function(error, entry) {
                    if (!error) IDBFS.storeRemoteEntry(store, path, entry, ignore);
                });
        });
        storage.busy++;
        transaction.oncomplete = function() {
            storage.busy--;
            storage.saves++;
        };
        transaction.onerror = transaction.onabort = function(event) {
            if (event && event.preventDefault) event.preventDefault();
            storage.busy--;
            storage.failures++;
            paths.forEach(function(p) { storage.dirty[p] = true; });
            console.error("error: Could not keep the game in the browser's storage: " +
                          (transaction.error || "aborted"));
        };
        // Has to follow the loop, as a committed transaction takes no more requests.
        if (transaction.commit) transaction.commit();
    };
    var watch = function(name, paths) {
        // The real call runs first, so one that throws marks nothing. Written data counts on
        // closing, and only for a stream opened for writing: the low two flag bits are 0 for
        // read-only, 1 or 2 otherwise.
        var call = FS[name];
        FS[name] = function() {
            var result = call.apply(FS, arguments);
            if (storage.watching) paths.apply(null, arguments).forEach(mark);
            return result;
        };
    };
    watch(
        "rename", function(from, to) {
            return [ from, to ];
        });
    watch(
        "unlink", function(path) { return [path]; });
    watch(
        "rmdir", function(path) { return [path]; });
    watch(
        "mkdir", function(path) { return [path]; });
    watch(
        "close", function(stream) { return (stream.flags & 3) != 0 ? [stream.path] : []; });

    var ready = function(db, error) {
        // Both are set before the game hears of it, since it may write files at once. With no
        // database, flush returns early and the files live in memory only.
        storage.db = db;
        storage.watching = true;
        if (error) console.error("error: The browser's storage could not be read: " + error);
        Module["_yarrowen_storage_loaded"](error ? 0 : 1);
    };
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    // The page reads the stored files while the game's own files load (page.js); only a page
    // that did not is read here.
    var read = Module["yarrowenStored"];
    if (!read) {
        FS.syncfs(
            true, function(error) {
                IDBFS.getDB(
                    root, function(dbError, db) { ready(db, error || dbError); });
            });
        return;
    }
    read.then(
        function(stored) {
            var error = null;
            Object.keys(stored.entries).sort().forEach(function(path) {
                if (!under(path) || path == root) return;
                var entry = stored.entries[path];
                try {
                    if (FS.isDir(entry.mode)) {
                        FS.mkdirTree(path, entry.mode);
                    } else {
                        FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
                        FS.writeFile(path, entry.contents, {canOwn : true});
                    }
                    FS.chmod(path, entry.mode);
                    FS.utime(path, entry.timestamp, entry.timestamp);
                } catch (e) {
                    // One bad entry doesn't stop the others; the first error is the one reported.
                    error = error || e;
                }
            });
            ready(stored.db, error);
        },
        function(error) { ready(null, error || "refused"); });
});

EM_JS(void, yr_storage_save_now, (), {
    var storage = Module["yarrowenStorage"];
    if (storage) storage.flush();
});

}  // namespace

void BrowserStorage::Load(Loaded loaded) {
    whenLoaded = loaded;
    yr_storage_load(kRoot);
}

// Runs flush without waiting for its timer, which later finds nothing marked and returns unless
// more changed.
void BrowserStorage::SaveNow() {
    yr_storage_save_now();
}

}  // namespace yr

// Kept by the linker under its plain C name, so that the page's script can find it on Module.
extern "C" EMSCRIPTEN_KEEPALIVE void yarrowen_storage_loaded(int ok) {
    if (yr::whenLoaded) yr::whenLoaded(ok != 0);
}
