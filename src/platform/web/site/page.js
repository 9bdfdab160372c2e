// Starts the game in the page: loads game.js with a progress bar while it checks what the
// browser must offer and takes the one-tab lock, then runs the game once both are done. The
// game logs "first frame presented" when its first frame is on screen.
(function () {
  "use strict";
  // When each step was done, in milliseconds from the navigation's start (the benchmark's).
  var times = window.yarrowenTimes = { page: performance.now() };
  var cover = document.getElementById("cover");
  var fill = document.getElementById("fill");
  var status = document.getElementById("status");

  function show(text) {
    status.textContent = text;
  }
  var refused = false;
  function refuse(text) {
    refused = true;
    cover.className = "message";
    show(text);
  }
  function progress(part) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, part)) * 100) + "%";
  }

  // The smallest module that uses a tail call, which the game's routines need.
  var tailCallModule = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2,
    1, 0, 10, 6, 1, 4, 0, 18, 0, 11]);
  function webAssemblyWorks() {
    try {
      return typeof WebAssembly === "object" && WebAssembly.validate(tailCallModule);
    } catch (e) {
      return false;
    }
  }

  // IndexedDB must open for real: some private windows and locked-down browsers refuse it.
  function storageWorks(answer) {
    try {
      var request = indexedDB.open("yarrowen-check");
      request.onsuccess = function () {
        request.result.close();
        answer(true);
      };
      request.onerror = function () { answer(false); };
      request.onblocked = function () { answer(true); };
    } catch (e) {
      answer(false);
    }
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
    if (!loaded || !allowed) return;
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
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) progress(0.1 + 0.85 * Number(m[1]) / Number(m[2]));
    },
    onFirstFrame: function () {
      window.yarrowenFirstFrame = times.firstFrame = performance.now();
      progress(1);
      cover.className = "gone";
      Module.canvas.focus();
    },
    onCannotStart: function (why) {
      refuse("Yarrowen could not start: " + why);
    },
    onGameEnded: function () {
      cover.className = "message";
      show("Yarrowen has closed. Reload the page to play again.");
    }
  };
  window.Module = Module;

  function load() {
    progress(0.05);
    var script = document.createElement("script");
    script.src = "game.js";
    script.onerror = function () {
      if (!refused) refuse("Yarrowen could not be loaded. Check the connection and reload the page.");
    };
    document.body.appendChild(script);
  }

  if (!webAssemblyWorks()) {
    refuse("This browser cannot run Yarrowen: it lacks WebAssembly (with tail calls). " +
      "A current Chrome, Edge, Firefox or Safari can.");
    return;
  }
  load();
  if (typeof indexedDB === "undefined") {
    refuse("This browser keeps no data for web pages, so Yarrowen could not keep your " +
      "progress. Allow this site to store data (or leave the private window) and reload.");
    return;
  }
  storageWorks(function (ok) {
    if (!ok) {
      refuse("This browser keeps no data for web pages, so Yarrowen could not keep your " +
        "progress. Allow this site to store data (or leave the private window) and reload.");
      return;
    }
    takeTheTab(function () {
      times.allowed = performance.now();
      allowed = true;
      run();
    }, function () {
      refuse("Yarrowen is already open in another tab of this browser. Play there, or close " +
        "that tab and reload this one.");
      console.log("second tab refused");
    });
  });

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function () {});
  }
})();
