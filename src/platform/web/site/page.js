// Starts the game in the page: shows the progress of its files (loader.js has started the
// code and the stored files; the game's script reads its data) while it checks what the
// browser must offer and takes the one-tab lock, then runs the game once all is there. The
// game logs "first frame presented" when its first frame is on screen.
(function () {
  "use strict";
  // When each step was done, in milliseconds from the navigation's start (the benchmark's).
  var times = window.yarrowenTimes = window.yarrowenTimes || {};
  times.page = performance.now();
  var loading = window.yarrowenLoading;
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
  // after the folder, one entry a path; storage.js reads it): opened here for the game's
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
    // The compiled code from the loader; the game's script reads its data itself.
    preRun: [function () { times.script = performance.now(); }],
    instantiateWasm: function (imports, done) {
      loading.code.then(function (code) {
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

  // The game's script at once: the browser has it (index.html asks for it early), and it reads
  // the data while the code compiles. Anything failing before the game runs means it could
  // not be loaded (the script's own reading of the data fails with an error thrown).
  function cannotLoad() {
    if (!refused) refuse(Tr("Yarrowen could not be loaded. Check the connection and reload the page."));
  }
  function load() {
    progress(0.05);
    window.addEventListener("error", function () {
      if (!loaded) cannotLoad();
    });
    var script = document.createElement("script");
    script.src = "game.js";
    script.onerror = cannotLoad;
    document.body.appendChild(script);
    // The data's progress as the game's script counts it.
    (function watch() {
      var downloads = Module.dataFileDownloads || {};
      Object.keys(downloads).forEach(function (name) {
        var part = downloads[name].loaded / Math.max(1, downloads[name].total);
        progress(0.05 + 0.9 * Math.min(1, part));
      });
      if (!loaded && !refused) requestAnimationFrame(watch);
    })();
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
  loading.stored.then(function (entries) {
    opened.files = entries;
    storageReady();
  }, function (error) {
    storageRead.reject(error);
  });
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
