// The parts of emscripten's own library that SDL's browser code calls without naming them
// (its sound resumes the audio context after a touch and calls back into the mixer):
// emscripten's SDL port would bring them, a build of Debian's SDL does not.
mergeInto(LibraryManager.library, {
  yarrowen_link_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  yarrowen_link_sdl_helpers: function () {},
});
