// The page's side of the game, run before the runtime starts: URL options, the data file and the saves in
// IndexedDB read into the file system, the start-up's steps and first frame's time and what the page shows
// when something fails.
(function () {
  const page = (typeof window !== "undefined" && window.quilloryPage) || {};
  // Start-up's steps, for the first frame's line (the page marks the downloads).
  const mark = function (name) {
    if (typeof performance !== "undefined" && performance.mark) performance.mark("quillory:" + name);
  };
  Module.quilloryMark = mark;

  // "?arg=--level&arg=3" passes "--level 3" to the game, as a command line would.
  if (typeof location !== "undefined") {
    Module["arguments"] = new URLSearchParams(location.search).getAll("arg");
  }

  // Saves: /save mirrors IndexedDB. It is filled before main, so the game reads what was saved last time.
  const storage = { requested: 0, persisted: 0, failures: 0, inFlight: false, pending: false, loadError: null };
  Module.quilloryStorage = storage;
  let outage = false;

  // Both wait for the program: its heap takes the files. The saves are read while the data may still be
  // on its way, from a database opened while the program compiled.
  Module["preInit"] = Module["preInit"] || [];
  Module["preInit"].push(function () {
    if (typeof indexedDB !== "undefined") IDBFS.getDB("/save", function () {});  // errors show in the read
  });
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
      mark("saves");
      removeRunDependency("saves");
    });
    if (!Module.quilloryData) return;
    addRunDependency("data");
    Module.quilloryData.then(function (bytes) {
      try {
        unpackData(bytes);
      } catch (e) {
        Module.quilloryFailed("the game's data could not be read (" + e.message + ")");
        return;
      }
      mark("unpacked");
      removeRunDependency("data");
    }, function () {});  // the page has said why
  });

  // The data file (PackPage.mjs writes it): a 32-bit little-endian length, that many bytes of JSON
  // naming each file with its start and end in what follows, then the files' bytes. The files keep views
  // of the one buffer rather than copies.
  function unpackData(buffer) {
    const view = new DataView(buffer);
    if (buffer.byteLength < 4) throw new Error("it is " + buffer.byteLength + " bytes long");
    const length = view.getUint32(0, true);
    if (4 + length > buffer.byteLength) throw new Error("its index runs past its end");
    const index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
    const body = new Uint8Array(buffer, 4 + length);
    if (!index || !Array.isArray(index.files)) throw new Error("its index lists no files");
    for (const entry of index.files) {
      // (no destructuring: this emscripten's minifier drops it)
      const path = entry[0], start = entry[1], end = entry[2];
      if (typeof path !== "string" || !path.startsWith("/") || !Number.isInteger(start) || !Number.isInteger(end) ||
          start < 0 || end < start || end > body.length)
        throw new Error("a bad entry in its index: " + JSON.stringify(entry));
      const slash = path.lastIndexOf("/");
      if (slash > 0) FS.mkdirTree(path.slice(0, slash));
      FS.createDataFile(path.slice(0, slash) || "/", path.slice(slash + 1), body.subarray(start, end), true, true, true);
    }
  }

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
    // The page made the context before the downloads; SDL gets that one whatever it asks for, so a change
    // to what it asks for is said here rather than lost.
    const made = Module.quilloryContextAttributes;
    const getContext = Module.canvas.getContext;
    Module.canvas.getContext = function (type, asked) {
      const gl = getContext.call(this, type, asked);
      if (made && gl && asked && typeof gl.getContextAttributes === "function") {
        const got = gl.getContextAttributes() || {};
        for (const key of ["alpha", "depth", "stencil", "antialias"])
          if (key in asked && Boolean(asked[key]) !== Boolean(got[key]))
            console.error("[Warning] page: the game asks for a WebGL context with " + key + " " + asked[key] +
              " but the page made it with " + got[key] + " (quillory.html's contextAttributes)");
      }
      return gl;
    };
    Module.canvas.addEventListener("webglcontextlost", function (e) {
      e.preventDefault();
      Module.quilloryContextLost = true;
    });
    Module.canvas.addEventListener("webglcontextrestored", function () {
      Module.quilloryContextLost = false;
      Module.quilloryContextRestored = true;
    });
  }

  // The first frame's line names when each step of the start-up ended, in ms after the page was opened.
  Module.quilloryFirstFrame = function () {
    mark("first frame");
    const ms = performance.now();
    Module.quilloryFirstFrameMs = ms;
    const steps = performance.getEntriesByType("mark").filter(function (m) { return m.name.startsWith("quillory:"); })
      .map(function (m) { return m.name.slice(9) + " " + Math.round(m.startTime); });
    Module.quilloryStartSteps = steps;
    console.log("[Info] first frame " + Math.round(ms) + " ms after the page was opened (" + steps.join(", ") + ")");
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
