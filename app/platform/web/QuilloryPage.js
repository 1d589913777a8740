// The page's side of the game, run before the runtime starts: URL options, the saves in IndexedDB, the
// first frame's time and what the page shows when something fails.
(function () {
  const page = (typeof window !== "undefined" && window.quilloryPage) || {};

  // "?arg=--level&arg=3" passes "--level 3" to the game, as a command line would.
  if (typeof location !== "undefined") {
    Module["arguments"] = new URLSearchParams(location.search).getAll("arg");
  }

  // Saves: /save mirrors IndexedDB. It is filled before main, so the game reads what was saved last time.
  const storage = { requested: 0, persisted: 0, failures: 0, inFlight: false, pending: false, loadError: null };
  Module.quilloryStorage = storage;
  let outage = false;

  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    FS.mkdir("/save");
    FS.mount(IDBFS, {}, "/save");
    addRunDependency("saves");
    FS.syncfs(true, function (err) {
      if (err) {
        // Never copy an empty store over saves that could not be read: the game runs, but keeps no saves.
        storage.loadError = String(err);
        console.error("[Error] saves could not be read from IndexedDB, this session keeps none: " + err);
      }
      removeRunDependency("saves");
    });
  });

  // One copy to IndexedDB at a time; a change made meanwhile is carried by the next copy.
  Module.quilloryPersist = function () {
    if (storage.loadError) return;
    storage.requested++;
    if (storage.inFlight) {
      storage.pending = true;
      return;
    }
    const run = function () {
      storage.inFlight = true;
      storage.pending = false;
      const covers = storage.requested;
      FS.syncfs(false, function (err) {
        storage.inFlight = false;
        if (err) {
          storage.failures++;
          if (!outage) console.error("[Error] saves could not be written to IndexedDB (retried with the next change): " + err);
          outage = true;
        } else {
          storage.persisted = covers;
          if (outage) console.log("[Info] saves are written to IndexedDB again");
          outage = false;
        }
        if (storage.pending) run();
      });
    };
    run();
  };

  // The safe area's insets in CSS pixels (top, right, bottom, left), measured on a padded probe whenever
  // the page changes size or turns.
  const insets = [0, 0, 0, 0];
  const measureInsets = function () {
    const probe = typeof document !== "undefined" && document.getElementById("safe");
    if (!probe) return;
    const style = getComputedStyle(probe);
    ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"].forEach(function (side, i) {
      insets[i] = Math.round(parseFloat(style[side]) || 0);
    });
  };
  if (typeof window !== "undefined") {
    measureInsets();
    window.addEventListener("resize", measureInsets);
    window.addEventListener("orientationchange", measureInsets);
  }
  Module.quillorySafeInset = function (edge) { return insets[edge] || 0; };
  Module.quilloryMeasureInsets = measureInsets;

  // A lost WebGL context (the browser reclaiming the GPU) pauses the game until it comes back; then the
  // game makes its textures and shaders again. preventDefault asks the browser to restore it.
  Module.quilloryContextLost = false;
  Module.quilloryContextRestored = false;
  if (Module.canvas) {
    Module.canvas.addEventListener("webglcontextlost", function (e) {
      e.preventDefault();
      Module.quilloryContextLost = true;
    });
    Module.canvas.addEventListener("webglcontextrestored", function () {
      Module.quilloryContextLost = false;
      Module.quilloryContextRestored = true;
    });
  }

  Module.quilloryFirstFrame = function () {
    const ms = performance.now();
    Module.quilloryFirstFrameMs = ms;
    console.log("[Info] first frame " + Math.round(ms) + " ms after the page was opened");
    if (page.ready) page.ready();
  };
  Module.quilloryStopped = function () {
    Module.quilloryStoppedAt = performance.now();
  };
  Module.quilloryFailed = function (message) {
    if (page.fail) page.fail(message);
    else console.error("[Error] " + message);
  };
  // For a test or a console: the positions to touch, in page CSS pixels.
  Module.quilloryQuery = function () {
    const state = JSON.parse(UTF8ToString(Module._quillory_query()));
    const rect = Module.canvas.getBoundingClientRect();
    const shift = function (p) { return [p[0] + rect.left, p[1] + rect.top]; };
    for (const pen of state.pens || []) {
      pen.grip = shift(pen.grip);
      if (pen.drop) pen.drop = shift(pen.drop);
    }
    if (state.view) state.view = [state.view[0] + rect.left, state.view[1] + rect.top, state.view[2], state.view[3]];
    for (const name in state.buttons || {}) state.buttons[name] = shift(state.buttons[name]);
    state.storage = Object.assign({}, storage);
    state.firstFrameMs = Module.quilloryFirstFrameMs;
    state.safeInsets = insets.slice();
    return state;
  };
})();
