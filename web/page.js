// The page around the module: the loading bar, the game's font, where log lines go, and the
// timings the browser test reads (window.uprushTimings).
(function () {
  'use strict';
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var timings = { start: performance.now(), firstFrame: 0, saves: 0 };
  window.uprushTimings = timings;
  // Share of the bar for each part: the module and asset package, then the font.
  var parts = { data: 0, font: 0 };
  function showProgress() {
    fill.style.width = Math.round((parts.data * 0.85 + parts.font * 0.15) * 100) + '%';
  }

  // The same NanumGothic the desktop build bundles, cut down to the characters the game shows.
  function loadFonts() {
    if (!window.FontFace || !document.fonts) return Promise.resolve();
    var faces = [
      new FontFace('UprushGothic', 'url(fonts/NanumGothic.ttf)', { weight: 'normal' }),
      new FontFace('UprushGothic', 'url(fonts/NanumGothicBold.ttf)', { weight: 'bold' })
    ];
    return Promise.all(faces.map(function (f) { return f.load(); })).then(function (loaded) {
      loaded.forEach(function (f) { document.fonts.add(f); });
      parts.font = 1;
      showProgress();
      return shareFontFiles();
    });
  }

  // The module lays labels out with the font's own metrics, read from Fonts/ under its asset
  // folder: the files just loaded (from the browser's cache now) are put there for it.
  function shareFontFiles() {
    if (!window.fetch || typeof FS === 'undefined') return Promise.resolve();
    var names = ['NanumGothic.ttf', 'NanumGothicBold.ttf'];
    return Promise.all(names.map(function (n) {
      return fetch('fonts/' + n).then(function (r) { return r.ok ? r.arrayBuffer() : null; });
    })).then(function (files) {
      FS.mkdirTree('/assets/Fonts');
      files.forEach(function (bytes, i) {
        if (bytes) FS.writeFile('/assets/Fonts/' + names[i], new Uint8Array(bytes));
      });
    }).catch(function (e) {
      console.warn('uprush: labels are measured by estimate: ' + e);
    });
  }

  var Module = window.Module = {
    canvas: document.getElementById('canvas'),
    print: function (line) { console.log(line); },
    // The engine's warnings (missing resources, unreadable saves) stay warnings; its errors are errors.
    printErr: function (line) {
      if (/^error: /.test(line)) console.error(line); else console.warn(line);
    },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) {
        parts.data = Number(m[1]) / Number(m[2]);
        showProgress();
      }
    },
    preRun: [function () {
      addRunDependency('fonts');
      loadFonts().catch(function (e) {
        console.error('uprush: the game font could not be loaded: ' + e);
      }).then(function () { removeRunDependency('fonts'); });
    }],
    onRuntimeInitialized: function () {
      parts.data = 1;
      showProgress();
    },
    onFirstFrame: function () {
      timings.firstFrame = performance.now();
      document.getElementById('loading').className = 'done';
    },
    // Each time the saved data reached IndexedDB.
    onDataSynced: function () { timings.saves++; },
    onAbort: function (what) {
      status.textContent = 'uprush could not start: ' + what;
    }
  };
  window.addEventListener('error', function () { status.textContent = 'uprush could not start'; });
  // Pinch and double-tap zoom outside the canvas (the bars).
  ['gesturestart', 'gesturechange'].forEach(function (t) {
    document.addEventListener(t, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  showProgress();
})();
