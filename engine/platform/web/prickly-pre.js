// Runs in the game's script before main (linked with --pre-js), on the page and in each worker
// thread; only the page's copy does anything.
if (typeof window !== "undefined") {

// The save folder lives in the browser's IndexedDB: it is mounted and filled before main starts,
// and engine/platform/web/BrowserStorage copies it back after every change.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("prickly-save");
  FS.syncfs(true, function (error) {
    if (error) console.warn("web: the saved game could not be read from the browser: " + error);
    removeRunDependency("prickly-save");
  });
});

// Browsers keep sound off until the player first touches the page: every tap, click or key
// wakes the sound until it runs.
(function () {
  var events = ["touchend", "mousedown", "keydown", "pointerup"];
  function wake() {
    var context = Module["SDL2"] && Module["SDL2"].audioContext;
    if (!context || document.hidden) return;
    if (context.state === "suspended") {
      context.resume();
      return;
    }
    if (context.state === "running") events.forEach(function (name) { window.removeEventListener(name, wake, true); });
  }
  events.forEach(function (name) { window.addEventListener(name, wake, true); });
})();
}
