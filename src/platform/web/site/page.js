// Starts the game in the page: has its files loaded beside the page (loader.js) with a
// progress bar while it checks what the browser must offer and takes the one-tab lock, then
// runs the game once all is there. The game logs "first frame presented" when its first
// frame is on screen.
(function () {
  "use strict";
  // When each step was done, in milliseconds from the navigation's start (the benchmark's).
  var times = window.yarrowenTimes = { page: performance.now() };
  var cover = document.getElementById("cover");
  var fill = document.getElementById("fill");
  var status = document.getElementById("status");

  // The page's words in the browser's language, from the catalogues the build put beside it
  // (page-texts.js); English, as written here, where there is none. "{0}" takes the value.
  var language = (function () {
    var texts = window.yarrowenTexts || {};
    var wanted = navigator.languages || [navigator.language || "en"];
    for (var i = 0; i < wanted.length; i++) {
      var code = String(wanted[i]).toLowerCase().split(/[-_]/)[0];
      if (code === "en" || texts[code]) return code;
    }
    return "en";
  })();
  document.documentElement.lang = language;
  function Tr(text, value) {
    var texts = (window.yarrowenTexts || {})[language] || {};
    return (texts[text] || text).split("{0}").join(value === undefined ? "{0}" : value);
  }

  function show(text) {
    status.textContent = text;
  }
  show(Tr("Loading…"));
  var refused = false;
  function refuse(text) {
    refused = true;
    cover.className = "message";
    show(text);
  }
  function progress(part) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, part)) * 100) + "%";
  }

  // The smallest modules that use a tail call (which the game's routines need) and a try
  // block (its exceptions).
  var header = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0];
  var tailCallModule = new Uint8Array(header.concat([10, 6, 1, 4, 0, 18, 0, 11]));
  var exceptionModule = new Uint8Array(header.concat([10, 7, 1, 5, 0, 6, 64, 11, 11]));
  function webAssemblyWorks() {
    try {
      return typeof WebAssembly === "object" && WebAssembly.validate(tailCallModule) &&
        WebAssembly.validate(exceptionModule);
    } catch (e) {
      return false;
    }
  }

  // The game's folder in IndexedDB, laid out as emscripten's IDBFS keeps it (a database named
  // after the folder, one entry a path; loader.js reads it): opened here for the game's
  // writes, which also tells whether the browser keeps data at all (some private windows and
  // locked-down browsers refuse).
  function openStorage(opened, failed) {
    var request;
    try {
      request = indexedDB.open("/yarrowen", 21);
    } catch (e) {
      failed(e);
      return;
    }
    request.onupgradeneeded = function () {
      var store = request.result.createObjectStore("FILE_DATA");
      store.createIndex("timestamp", "timestamp", { unique: false });
    };
    request.onsuccess = function () { opened(request.result); };
    request.onerror = function () { failed(request.error); };
  }

  // One game per origin, as one game per data folder on a desktop: a second tab would
  // overwrite the first one's progress at its next save. The lock is held until the tab goes.
  function takeTheTab(granted, refused) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request("yarrowen-game", { ifAvailable: true }, function (lock) {
        if (!lock) {
          refused();
          return undefined;
        }
        granted();
        return new Promise(function () {});
      });
      return;
    }
    if (typeof BroadcastChannel === "undefined") {
      granted();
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
        refused();
        return;
      }
      channel.onmessage = function (event) {
        if (event.data === "who") channel.postMessage("here");
      };
      granted();
    }, 300);
  }

  // The game runs only once it is loaded and this tab may have it.
  var loaded = false, allowed = false;
  function run() {
    if (!loaded || !allowed || refused) return;
    times.main = performance.now();
    Module.callMain([]);
  }

  var Module = {
    canvas: document.getElementById("canvas"),
    noInitialRun: true,
    onRuntimeInitialized: function () {
      times.loaded = performance.now();
      loaded = true;
      run();
    },
    print: function (text) { console.log(text); },
    printErr: function (text) {
      if (text.indexOf("error: ") === 0) console.error(text); else console.log(text);
    },
    // The data and the compiled code, fetched by this page (below).
    getPreloadedPackage: function () { return files.data; },
    instantiateWasm: function (imports, done) {
      files.code.then(function (code) {
        return WebAssembly.instantiate(code, imports).then(function (instance) {
          done(instance, code);
        });
      }).catch(cannotLoad);
      return {};
    },
    onFirstFrame: function () {
      window.yarrowenFirstFrame = times.firstFrame = performance.now();
      progress(1);
      cover.className = "gone";
      Module.canvas.focus();
    },
    onCannotStart: function (why) {
      refuse(Tr("Yarrowen could not start: {0}", why));
    },
    onGameEnded: function () {
      cover.className = "message";
      show(Tr("Yarrowen has closed. Reload the page to play again."));
    }
  };
  window.Module = Module;

  // The game's files, loaded beside the page; the game's script runs once the data is in
  // (the browser has the script by then: index.html asks for it early), so that it finds the
  // data and the code here and fetches nothing itself.
  var files = {};
  function cannotLoad() {
    if (!refused) refuse(Tr("Yarrowen could not be loaded. Check the connection and reload the page."));
  }
  var codeLoaded, storedFiles;
  files.code = new Promise(function (resolve, reject) { codeLoaded = { resolve: resolve, reject: reject }; });
  files.code.catch(function () {});  // told when the game asks for it
  function load() {
    progress(0.05);
    var heard = function (event) {
      var message = event.data;
      if (message.progress !== undefined) progress(0.05 + 0.9 * message.progress);
      if (message.code) codeLoaded.resolve(message.code);
      if (message.stored) storedFiles(message.stored);
      if (message.data) {
        times.data = performance.now();
        files.data = message.data;
        var script = document.createElement("script");
        script.src = "game.js";
        script.onerror = cannotLoad;
        document.body.appendChild(script);
      }
      if (message.failed === "storage") storageRead.reject(new Error(message.why));
      else if (message.failed) cannotLoad();
    };
    ["code", "data", "storage"].forEach(function (part) {
      try {
        var loader = new Worker("loader.js", { name: part });
        loader.onerror = cannotLoad;
        loader.onmessage = heard;
      } catch (e) {
        cannotLoad();
      }
    });
  }

  var noStorage = Tr("This browser keeps no data for web pages, so Yarrowen could not keep " +
    "your progress. Allow this site to store data (or leave the private window) and reload.");
  if (!webAssemblyWorks()) {
    refuse(Tr("This browser cannot run Yarrowen: it lacks WebAssembly (with tail calls and " +
      "exceptions). A current Chrome, Edge, Firefox or Safari can."));
    return;
  }
  if (typeof indexedDB === "undefined") {
    refuse(noStorage);
    return;
  }
  // The stored files, for the game once both they are read and the page's own connection,
  // for the game's writes, is open.
  var storageRead, opened = {};
  Module.yarrowenStored = new Promise(function (resolve, reject) {
    storageRead = { resolve: resolve, reject: reject };
  });
  Module.yarrowenStored.catch(function () {});  // refused below, where it matters
  function storageReady() {
    if (opened.db && opened.files) storageRead.resolve({ db: opened.db, entries: opened.files });
  }
  storedFiles = function (entries) {
    times.stored = performance.now();
    opened.files = entries;
    storageReady();
  };
  openStorage(function (db) {
    times.opened = performance.now();
    opened.db = db;
    storageReady();
  }, function (error) {
    storageRead.reject(error);
    refuse(noStorage);
  });
  takeTheTab(function () {
    times.allowed = performance.now();
    allowed = true;
    run();
  }, function () {
    refuse(Tr("Yarrowen is already open in another tab of this browser. Play there, or " +
      "close that tab and reload this one."));
    console.log("second tab refused");
  });
  load();

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function () {});
  }
})();
