// The game's data (its content and fonts) is one file, game.data, which the page fetches as it
// opens (Module.yarrowenData, a promise of its bytes): put into the file system before main
// runs, each file where the build's list (game-data-files.js, by emscripten's file packager)
// says. The page's own fetch reads the file at once and whole; emscripten's loader would read
// it piece by piece between the page's other work.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  addRunDependency("game.data");
  Module["yarrowenData"].then(function (bytes) {
    var list = Module["yarrowenDataFiles"];
    if (bytes.byteLength !== list["remote_package_size"]) {
      throw new Error("game.data has " + bytes.byteLength + " bytes, not " +
        list["remote_package_size"]);
    }
    list["files"].forEach(function (file) {
      var path = file["filename"], at = path.lastIndexOf("/");
      var folder = path.substring(0, at) || "/";
      FS.mkdirTree(folder);
      FS.createDataFile(folder, path.substring(at + 1),
        new Uint8Array(bytes, file["start"], file["end"] - file["start"]), true, true, true);
    });
    removeRunDependency("game.data");
  });
});
