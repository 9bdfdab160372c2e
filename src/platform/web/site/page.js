// Starts the game in the page: shows the progress of its files (loader.js has started the
// code, the data, the stored files' reading and the one-tab lock) while it checks what the
// browser must offer, then runs the game once all is there and this tab may have it. The game
// logs "first frame presented" when its first frame is on screen.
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
    // The compiled code and the data from the loader.
    yarrowenData: loading.data,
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

  // The game's script at once: the browser has it (index.html asks for it early), and it is
  // read while the code compiles and the data comes. Anything failing before the game runs
  // means it could not be loaded.
  function cannotLoad() {
    if (!refused) refuse(Tr("Yarrowen could not be loaded. Check the connection and reload the page."));
  }
  function load() {
    progress(0.05);
    ["error", "unhandledrejection"].forEach(function (type) {
      window.addEventListener(type, function () {
        if (!loaded) cannotLoad();
      });
    });
    var script = document.createElement("script");
    script.src = "game.js";
    script.onerror = cannotLoad;
    document.body.appendChild(script);
    loading.data.catch(cannotLoad);
    // The data's progress as the loader counts it.
    (function watch() {
      progress(0.05 + 0.9 * Math.min(1, loading.received / Math.max(1, loading.dataBytes)));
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
  // The stored files, for the game with the connection kept open for its writes.
  Module.yarrowenStored = Promise.all([loading.db, loading.stored]).then(function (both) {
    return { db: both[0], entries: both[1] };
  });
  Module.yarrowenStored.catch(function () {});  // refused below, where it matters
  loading.db.catch(function () {
    refuse(noStorage);
  });
  function mayPlay(granted) {
    if (!granted) {
      refuse(Tr("Yarrowen is already open in another tab of this browser. Play there, or " +
        "close that tab and reload this one."));
      console.log("second tab refused");
      return;
    }
    times.allowed = performance.now();
    allowed = true;
    run();
  }
  loading.tab.then(mayPlay, function () { mayPlay(true); });  // a channel that cannot open
  load();

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function () {});
  }
})();
