// Starts loading the game as the page's first act, before the rest of it is read (the build
// puts this script into index.html's head): the code compiled as it arrives (and, once the
// browser has seen it, taken from its cache of compiled code), and the stored files read by
// a worker (storage.js). The page (page.js) takes them from window.yarrowenLoading.
(function () {
  "use strict";
  var loading = window.yarrowenLoading = {};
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
  loading.stored = started(function () {
    return new Promise(function (resolve, reject) {
      var reader = new Worker("storage.js");
      reader.onmessage = function (event) {
        times.stored = performance.now();
        if (event.data.stored) resolve(event.data.stored);
        else reject(new Error(event.data.failed));
        reader.terminate();
      };
      reader.onerror = function (event) {
        reject(new Error(event.message || "storage.js"));
      };
    });
  });
})();
