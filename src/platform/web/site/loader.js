// Starts loading the game as the page's first act, before the rest of it is read (the build
// puts this script into index.html's head): the code compiled as it arrives (and, once the
// browser has seen it, taken from its cache of compiled code), the game's data (its content
// and fonts) fetched, the stored files read and the one-tab lock asked for. All of it on the
// page's own thread: a worker's start costs more than reading the few stored files. The page
// (page.js) takes them from window.yarrowenLoading.
(function () {
  "use strict";
  var loading = window.yarrowenLoading = { dataBytes: @DATA_BYTES@, received: 0 };
  var times = window.yarrowenTimes = { loader: performance.now() };

  function started(what) {  // a promise whose failure is told where it is used
    var promise;
    try {
      promise = what();
    } catch (e) {
      promise = Promise.reject(e);
    }
    promise.catch(function () {});
    return promise;
  }
  loading.code = started(function () {
    return fetch("game.wasm", { credentials: "same-origin" }).then(function (response) {
      if (!response.ok) throw new Error("game.wasm: " + response.status);
      return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(response) :
        response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    }).then(function (code) {
      times.compiled = performance.now();
      return code;
    });
  });

  // The data as one buffer, its bytes counted as they come for the loading bar.
  function readAll(response) {
    if (!response.body || !response.body.getReader) return response.arrayBuffer();
    var reader = response.body.getReader(), parts = [];
    return (function next() {
      return reader.read().then(function (part) {
        if (part.done) return joined(parts, loading.received);
        parts.push(part.value);
        loading.received += part.value.length;
        return next();
      });
    })();
  }
  function joined(parts, length) {
    var all = new Uint8Array(length), at = 0;
    parts.forEach(function (part) {
      all.set(part, at);
      at += part.length;
    });
    return all.buffer;
  }
  loading.data = started(function () {
    return fetch("game.data", { credentials: "same-origin" }).then(function (response) {
      if (!response.ok) throw new Error("game.data: " + response.status);
      return readAll(response);
    }).then(function (bytes) {
      times.data = performance.now();
      return bytes;
    });
  });

  // The game's folder in IndexedDB, laid out as emscripten's IDBFS keeps it (a database named
  // after the folder, one entry a path): opened once, read whole for the game's start and kept
  // open for its writes. Opening it also tells whether the browser keeps data at all (some
  // private windows and locked-down browsers refuse).
  var kStore = "FILE_DATA";
  loading.db = started(function () {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open("/yarrowen", 21);
      request.onupgradeneeded = function () {
        var store = request.result.createObjectStore(kStore);
        store.createIndex("timestamp", "timestamp", { unique: false });
      };
      request.onsuccess = function () {
        times.opened = performance.now();
        resolve(request.result);
      };
      request.onerror = function () { reject(request.error); };
    });
  });
  loading.stored = started(function () {
    return loading.db.then(function (db) {
      return new Promise(function (resolve, reject) {
        var transaction = db.transaction([kStore], "readonly");
        var store = transaction.objectStore(kStore);
        var paths = store.getAllKeys(), entries = store.getAll();
        transaction.oncomplete = function () {
          var files = {};
          paths.result.forEach(function (path, i) { files[path] = entries.result[i]; });
          times.stored = performance.now();
          resolve(files);
        };
        transaction.onerror = transaction.onabort = function () {
          reject(transaction.error || new Error("aborted"));
        };
      });
    });
  });

  // One game per origin, as one game per data folder on a desktop: a second tab would
  // overwrite the first one's progress at its next save. The lock is held until the tab goes;
  // the promise tells whether this tab has it. Where Web Locks are missing or refuse to be
  // asked, tabs ask each other on a BroadcastChannel.
  function askOtherTabs(answer) {
    if (typeof BroadcastChannel === "undefined") {
      answer(true);
      return;
    }
    var channel = new BroadcastChannel("yarrowen-game");
    var answered = false;
    channel.onmessage = function (event) {
      if (event.data === "here") answered = true;
    };
    channel.postMessage("who");
    setTimeout(function () {
      if (answered) {
        channel.close();
        answer(false);
        return;
      }
      channel.onmessage = function (event) {
        if (event.data === "who") channel.postMessage("here");
      };
      answer(true);
    }, 300);
  }
  loading.tab = started(function () {
    return new Promise(function (answer) {
      if (!navigator.locks || !navigator.locks.request) {
        askOtherTabs(answer);
        return;
      }
      var asked;
      try {
        asked = navigator.locks.request("yarrowen-game", { ifAvailable: true }, function (lock) {
          answer(!!lock);
          return lock ? new Promise(function () {}) : undefined;
        });
      } catch (e) {
        asked = Promise.reject(e);
      }
      asked.catch(function () {
        askOtherTabs(answer);
      });
    });
  });
})();
