// Reads the game's folder from IndexedDB beside the page (loader.js starts it), so that
// unpacking the stored pictures' bytes keeps off the page's own thread while the game's
// code loads there; the files go to the page, their bytes handed over rather than copied.
"use strict";
// The game's folder in IndexedDB, as emscripten's IDBFS keeps it: a database named after the
// folder, one entry a path.
var kFolder = "/yarrowen", kVersion = 21, kStore = "FILE_DATA";

function readStorage() {
  return new Promise(function (resolve, reject) {
    var request = indexedDB.open(kFolder, kVersion);
    request.onupgradeneeded = function () {
      var store = request.result.createObjectStore(kStore);
      store.createIndex("timestamp", "timestamp", { unique: false });
    };
    request.onerror = function () { reject(request.error); };
    request.onsuccess = function () {
      var db = request.result;
      var transaction = db.transaction([kStore], "readonly");
      var store = transaction.objectStore(kStore);
      var paths = store.getAllKeys(), entries = store.getAll();
      transaction.oncomplete = function () {
        var files = {};
        paths.result.forEach(function (path, i) { files[path] = entries.result[i]; });
        db.close();
        resolve(files);
      };
      transaction.onerror = transaction.onabort = function () {
        reject(transaction.error || new Error("aborted"));
      };
    };
  });
}

readStorage().then(function (files) {
  var contents = [];
  Object.keys(files).forEach(function (path) {
    var bytes = files[path].contents;
    if (bytes && bytes.buffer && contents.indexOf(bytes.buffer) < 0) contents.push(bytes.buffer);
  });
  postMessage({ stored: files }, contents);
}, function (error) {
  postMessage({ failed: String(error) });
});
