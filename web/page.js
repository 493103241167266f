// The page around the module: the loading bar, the game's font, where log lines go, the
// timings the browser test reads (window.uprushTimings) and the offline copy (sw.js).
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

  // Started now, beside the module's own downloads; the game waits for it before it runs.
  var fontsLoaded = loadFonts().catch(function (e) {
    console.error('uprush: the game font could not be loaded: ' + e);
  });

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
      fontsLoaded.then(function () { removeRunDependency('fonts'); });
      fetchReplay();
    }],
    onRuntimeInitialized: function () {
      parts.data = 1;
      showProgress();
    },
    onFirstFrame: function () {
      timings.firstFrame = performance.now();
      document.getElementById('loading').className = 'done';
      keepOffline();
    },
    // A replay (?replay=FILE) has played its last frame.
    onReplayDone: function () {
      timings.replayDone = performance.now();
    },
    // Each time the saved data reached IndexedDB.
    onDataSynced: function () { timings.saves++; },
    onAbort: function (what) {
      status.textContent = 'uprush could not start: ' + what;
    }
  };
  // ?replay=FILE: the recording is fetched (from the page's own site) before the game starts
  // and played back instead of a new session (see docs/replays.md).
  var query = new URLSearchParams(window.location.search);
  function fetchReplay() {
    var file = query.get('replay');
    if (!file) return;
    addRunDependency('replay');
    fetch(file).then(function (r) {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      return r.arrayBuffer();
    }).then(function (bytes) {
      Module.FS.writeFile('/replay-input.txt', new Uint8Array(bytes));
    }).catch(function (e) {
      console.warn('uprush: the replay ' + file + ' could not be fetched: ' + e);
    }).then(function () { removeRunDependency('replay'); });
  }

  // The session's recording as a file download (a bug report's attachment). ?record shows a
  // button for it; window.uprushReplay() returns the text, uprushDownloadReplay() saves it.
  window.uprushReplay = function () {
    var path = Module.ccall('uprush_web_replay_file', 'string', [], []);
    return path ? Module.FS.readFile(path, { encoding: 'utf8' }) : '';
  };
  window.uprushDownloadReplay = function () {
    var text = window.uprushReplay();
    if (!text) return false;
    var a = document.createElement('a');
    var stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    a.download = 'replay-' + stamp + '.txt';
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
    return true;
  };
  if (query.has('record')) {
    var button = document.getElementById('replay-download');
    button.style.display = 'block';
    button.addEventListener('click', function (e) {
      e.stopPropagation();
      window.uprushDownloadReplay();
    });
  }

  window.addEventListener('error', function () { status.textContent = 'uprush could not start'; });
  // Pinch and double-tap zoom outside the canvas (the bars).
  ['gesturestart', 'gesturechange'].forEach(function (t) {
    document.addEventListener(t, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  showProgress();

  // Installable and playable offline: the service worker keeps the game's files (sw.js). It
  // is registered once the game shows, when every file is in the browser's cache: its copy
  // then costs a revalidation of each, not a second download.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('uprush: no offline copy: ' + e);
    });
  }
})();
