// Loads the game beside the page, so that the page's own thread stays free meanwhile: the
// code compiled as it arrives (and, once the browser has seen it, taken from its cache of
// compiled code), the data read whole with its progress, and the stored files read from
// IndexedDB; each is handed to the page (page.js) as soon as it is there.
"use strict";
var kDataBytes = Number("@DATA_BYTES@") || 1;  // the data's size unpacked (the build's)
// The game's folder in IndexedDB, as emscripten's IDBFS keeps it: a database named after the
// folder, one entry a path.
var kFolder = "/yarrowen", kVersion = 21, kStore = "FILE_DATA";

function failed(what) {
  return function (error) { postMessage({ failed: what, why: String(error) }); };
}

function fetched(name) {
  return fetch(name, { credentials: "same-origin" }).then(function (response) {
    if (!response.ok) throw new Error(name + ": " + response.status);
    return response;
  });
}

function readData(response) {
  if (!response.body || !response.body.getReader) return response.arrayBuffer();
  var reader = response.body.getReader(), parts = [], got = 0, told = 0;
  return (function next() {
    return reader.read().then(function (chunk) {
      if (chunk.done) {
        var whole = new Uint8Array(got), at = 0;
        parts.forEach(function (part) {
          whole.set(part, at);
          at += part.length;
        });
        return whole.buffer;
      }
      parts.push(chunk.value);
      got += chunk.value.length;
      if (got - told > kDataBytes / 20) {
        told = got;
        postMessage({ progress: Math.min(1, got / kDataBytes) });
      }
      return next();
    });
  })();
}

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

// Each part on a thread of its own (the page starts one loader a part, named by the worker's
// name: its address is the cached file's, which keeps no fragment), so that none waits for
// another's turn.
var part = self.name;
if (part === "code")
  fetched("game.wasm").then(function (response) {
    return WebAssembly.compileStreaming(response);
  }).then(function (code) { postMessage({ code: code }); }, failed("code"));

if (part === "data")
  fetched("game.data").then(readData).then(function (data) {
    postMessage({ data: data }, [data]);
  }, failed("data"));

if (part === "storage")
  readStorage().then(function (files) {
    var contents = [];
    Object.keys(files).forEach(function (path) {
      var bytes = files[path].contents;
      if (bytes && bytes.buffer && contents.indexOf(bytes.buffer) < 0) contents.push(bytes.buffer);
    });
    postMessage({ stored: files }, contents);
  }, failed("storage"));
