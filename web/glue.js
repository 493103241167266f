// The browser side of uprush's web backend (src/platform/web/WebBackend.cpp): Canvas 2D
// drawing, Web Audio, pointer / key / back-gesture / visibility events, and the
// persistent-data folder on IndexedDB. Linked into the module with --js-library.

var UprushWebLibrary = {
  $UprushWeb__deps: ['$FS', '$IDBFS'],
  $UprushWeb: {
    REF_W: 1080,
    REF_H: 1920,
    MAX_TINT_PIXELS: 16777216,  // pixels of tinted texture copies kept at most (64 MB)
    MAX_WRAPS: 512,        // wrapped texts kept at most
    MAX_COLORS: 1024,      // colour strings kept at most
    MAX_QUEUED: 1024,      // events waiting for a frame kept at most
    LINE_SKIP: 1.15,       // line height of NanumGothic per pixel of font size
    FONT: 'UprushGothic',  // the FontFace the page loads (web/page.js)

    canvas: null,
    ctx: null,
    scaleX: 1,
    scaleY: 1,
    events: [],
    fingers: null,         // pointerId -> finger index
    textures: [],          // {img, w, h, name, bytes, state: 0 waiting, 1 decoding, 2 done}
    decodeQueue: [],       // ids waiting to be decoded in the background, in the order asked
    decoding: 0,           // background decodes under way
    BACKGROUND_DECODES: 2, // at most this many at once, so a picture wanted now is not held up
    tints: null,
    tintPixels: 0,
    wraps: null,
    colors: null,
    lastFont: '',
    textFx: null,       // border and shadow for the next text, or null
    textFxStore: null,
    audio: null,
    mix: null,             // the limiter every voice plays into
    // The mix as on the desktop: voices with headroom, a limiter that holds the peaks under
    // full scale, tracks repeating seamlessly, at most two copies of an effect in 50 ms.
    EFFECT_GAIN: 0.45,     // with the limiter's own make-up (about +3.4 dB) as on the desktop
    MUSIC_GAIN: 0.52,
    TRACK_SECONDS: 4,      // a clip longer than this is a music track
    BURST_COPIES: 2,
    BURST_MS: 50,
    unlocked: false,       // a gesture has asked for sound
    gestured: false,
    clips: [],             // {buffer, length, starts, bytes, state: 0 waiting, 1 decoding, 2 done}
    clipQueue: [],         // ids waiting to be decoded, one at a time once the game shows
    clipDecoding: false,
    voices: [],
    live: [],              // ids of voices that may still sound
    dataDir: '',  // set once the saves were read back: only then may they be written
    started: false,
    syncing: false,
    dirty: false,
    syncQueued: false,
    syncFailures: 0,
    syncRetries: 3,
    syncStored: true,
    frames: 0,

    init: function () {
      var W = UprushWeb;
      W.fingers = new Map();
      W.tints = new Map();
      W.wraps = new Map();
      W.colors = new Map();
      W.canvas = Module['canvas'] || document.getElementById('canvas');
      W.ctx = W.canvas.getContext('2d', { alpha: false });
      var AC = window.AudioContext || window.webkitAudioContext;
      if (AC) {
        W.audio = new AC();
        W.mix = W.audio.createDynamicsCompressor();
        W.mix.threshold.value = -6;
        W.mix.knee.value = 0;
        W.mix.ratio.value = 20;
        W.mix.attack.value = 0.002;
        W.mix.release.value = 0.25;
        W.mix.connect(W.audio.destination);
      }
      W.listen();
    },

    // Reference pixels of a point on the page; points on the bars fall outside 0..1080 x 0..1920.
    toReference: function (clientX, clientY) {
      var r = UprushWeb.canvas.getBoundingClientRect();
      if (r.width <= 0 || r.height <= 0) return [0, 0];
      return [(clientX - r.left) / r.width * UprushWeb.REF_W, (clientY - r.top) / r.height * UprushWeb.REF_H];
    },

    fingerOf: function (pointerId, claim) {
      var W = UprushWeb;
      if (W.fingers.has(pointerId)) return W.fingers.get(pointerId);
      if (!claim) return -1;
      for (var f = 0; f < 4; ++f) {
        var used = false;
        W.fingers.forEach(function (v) { if (v === f) used = true; });
        if (!used) { W.fingers.set(pointerId, f); return f; }
      }
      return -1;  // a fifth finger is ignored, as the engine tracks four
    },

    // Queues an event for the next frame; while no frames run (the game stopped) the oldest go.
    push: function (type, finger, x, y) {
      var e = UprushWeb.events;
      if (e.length >= UprushWeb.MAX_QUEUED * 4) e.splice(0, 4);
      e.push(type, finger, x, y);
    },

    // Runs inside every touch and key press. The first one makes again the history entry
    // that catches the back gesture (browsers skip entries made without a gesture when going
    // back); until sound runs, each one tries to let it out (some phones only allow it from
    // a touch's end, and a call or an alarm can stop it again).
    onGesture: function () {
      var W = UprushWeb;
      if (!W.gestured) {
        W.gestured = true;
        if (window.history && history.pushState) history.pushState({ uprush: 1 }, '');
      }
      if (!W.audio || W.audio.state === 'running' || document.hidden) return;
      W.unlocked = true;
      var src = W.audio.createBufferSource();
      src.buffer = W.audio.createBuffer(1, 1, 22050);
      src.connect(W.audio.destination);
      src.start(0);
      W.audio.resume();
    },

    listen: function () {
      var W = UprushWeb, area = document.getElementById('game') || W.canvas;
      var down = function (e) {
        W.onGesture();
        if (e.pointerType === 'mouse' && e.button !== 0) return;  // only the main button is a finger
        var f = W.fingerOf(e.pointerId, true);
        if (f < 0) return;
        if (area.setPointerCapture) { try { area.setPointerCapture(e.pointerId); } catch (err) { } }
        var p = W.toReference(e.clientX, e.clientY);
        W.push(0, f, p[0], p[1]);
        e.preventDefault();
      };
      var move = function (e) {
        var f = W.fingerOf(e.pointerId, false);
        if (f < 0) return;
        var p = W.toReference(e.clientX, e.clientY);
        W.push(1, f, p[0], p[1]);
        e.preventDefault();
      };
      var up = function (e) {
        // A touch's end, not its start, is what lets sound out on phones.
        W.onGesture();
        var f = W.fingerOf(e.pointerId, false);
        if (f < 0) return;
        var p = W.toReference(e.clientX, e.clientY);
        W.push(1, f, p[0], p[1]);
        W.push(2, f, p[0], p[1]);
        W.fingers.delete(e.pointerId);
        e.preventDefault();
      };
      area.addEventListener('pointerdown', down, { passive: false });
      area.addEventListener('pointermove', move, { passive: false });
      area.addEventListener('pointerup', up, { passive: false });
      area.addEventListener('pointercancel', up, { passive: false });
      // Touch events are only stopped here so the browser never scrolls or zooms the page.
      var stop = function (e) { e.preventDefault(); };
      ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick', 'contextmenu'].forEach(function (t) {
        area.addEventListener(t, stop, { passive: false });
      });
      window.addEventListener('touchend', function () { W.onGesture(); }, { passive: true });
      window.addEventListener('keydown', function (e) {
        W.onGesture();
        if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
          W.push(3, 0, 0, 0);
          e.preventDefault();
        }
      });
      // The phone's back gesture: one extra history entry is kept; going back from it is the back key.
      if (window.history && history.pushState) {
        history.pushState({ uprush: 1 }, '');
        window.addEventListener('popstate', function () {
          W.push(3, 0, 0, 0);
          history.pushState({ uprush: 1 }, '');
        });
      }
      document.addEventListener('visibilitychange', function () {
        if (document.hidden) {
          W.push(4, 0, 0, 0);
          // No animation frames come while hidden: the pause is handled now.
          if (W.started) Module['_uprush_web_run_frame_now']();
          if (W.audio && W.audio.state === 'running') W.audio.suspend();
          W.sync();
        } else {
          W.push(5, 0, 0, 0);
          if (W.audio && W.unlocked) W.audio.resume();
        }
      });
      // Leaving the page for good is closing the game, as closing the desktop window is;
      // a page kept for going back to (persisted) only pauses.
      window.addEventListener('pagehide', function (e) {
        if (!e.persisted && W.started) {
          W.push(6, 0, 0, 0);
          Module['_uprush_web_run_frame_now']();
        }
        W.sync();
      });
    },

    // An image ready to draw from PNG bytes: an ImageBitmap, or an <img> where there is none.
    decode: function (blob) {
      if (window.createImageBitmap) return createImageBitmap(blob, { premultiplyAlpha: 'premultiply' });
      return new Promise(function (ok, fail) {
        var img = new Image(), url = URL.createObjectURL(blob);
        img.onload = function () { URL.revokeObjectURL(url); ok(img); };
        img.onerror = function () { URL.revokeObjectURL(url); fail(new Error('not an image')); };
        img.src = url;
      });
    },

    // Decodes texture `id` now; its PNG bytes go once it is an image.
    startDecode: function (id, background) {
      var W = UprushWeb, t = W.textures[id];
      if (t.state !== 0) return;
      t.state = 1;
      if (background) W.decoding++;
      W.decode(new Blob([t.bytes], { type: 'image/png' }))
        .then(function (img) { t.img = img; })
        .catch(function (e) { console.warn('uprush: cannot decode ' + t.name + ': ' + e); })
        .then(function () {
          t.state = 2;
          t.bytes = null;
          if (background) W.decoding--;
          W.pump();
        });
    },

    // Starts background decodes up to the limit, oldest request first.
    pump: function () {
      var W = UprushWeb;
      while (W.decoding < W.BACKGROUND_DECODES && W.decodeQueue.length > 0) {
        var id = W.decodeQueue.shift();
        if (W.textures[id].state === 0) W.startDecode(id, true);
      }
    },

    // Decodes sound `id` now; a voice that was asked to play it starts once it is ready.
    decodeClip: function (id, background) {
      var W = UprushWeb, clip = W.clips[id];
      if (!W.audio || clip.state !== 0) return;
      clip.state = 1;
      if (background) W.clipDecoding = true;
      var finish = function () {
        clip.state = 2;
        clip.bytes = null;
        if (background) W.clipDecoding = false;
        W.pumpClips();
      };
      // The copy: decodeAudioData takes the buffer over.
      W.audio.decodeAudioData(clip.bytes.slice().buffer, function (buf) {
        clip.buffer = buf;
        if (!(clip.length > 0)) clip.length = buf.duration;
        W.voices.forEach(function (v) { if (v && v.clip === id && v.wanted && !v.paused) W.voiceStart(v); });
        finish();
      }, function () { console.warn('uprush: cannot decode sound ' + clip.name); finish(); });
    },

    pumpClips: function () {
      var W = UprushWeb;
      while (W.audio && W.frames > 0 && !W.clipDecoding && W.clipQueue.length > 0) {
        var id = W.clipQueue.shift();
        if (W.clips[id].state === 0) W.decodeClip(id, true);
      }
    },

    // Width and height from a PNG header, or null.
    pngSize: function (b) {
      if (b.length < 24 || b[0] !== 0x89 || b[1] !== 0x50 || b[2] !== 0x4e || b[3] !== 0x47) return null;
      var w = ((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]) >>> 0;
      var h = ((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]) >>> 0;
      return w > 0 && h > 0 ? [w, h] : null;
    },

    // CSS colour text of a colour, kept so a frame does not build the same strings again.
    colorOf: function (r, g, b, a) {
      var W = UprushWeb;
      var c = function (v) { return Math.round(Math.min(Math.max(v, 0), 1) * 255); };
      var key = ((c(r) * 256 + c(g)) * 256 + c(b)) * 256 + c(a);
      var text = W.colors.get(key);
      if (text) return text;
      if (W.colors.size >= W.MAX_COLORS) W.colors.clear();
      text = 'rgba(' + c(r) + ',' + c(g) + ',' + c(b) + ',' + (c(a) / 255).toFixed(3) + ')';
      W.colors.set(key, text);
      return text;
    },

    // A copy of the texture with every pixel's colour multiplied by (r, g, b), alpha kept.
    // Copies are kept least recently used first and dropped from there past a pixel budget,
    // so a colour that changes every frame does not pile up copies of a large texture.
    tinted: function (t, id, r, g, b) {
      var W = UprushWeb;
      var key = id * 16777216 + Math.round(r * 255) * 65536 + Math.round(g * 255) * 256 + Math.round(b * 255);
      var c = W.tints.get(key);
      if (c) {
        W.tints.delete(key);
        W.tints.set(key, c);
        return c;
      }
      W.tintPixels += t.w * t.h;
      W.tints.forEach(function (old, k) {
        if (W.tintPixels <= W.MAX_TINT_PIXELS) return;
        W.tintPixels -= old.width * old.height;
        W.tints.delete(k);
      });
      c = document.createElement('canvas');
      c.width = t.w;
      c.height = t.h;
      var x = c.getContext('2d');
      x.drawImage(t.img, 0, 0);
      x.globalCompositeOperation = 'multiply';
      x.fillStyle = W.colorOf(r, g, b, 1);
      x.fillRect(0, 0, t.w, t.h);
      x.globalCompositeOperation = 'destination-in';
      x.drawImage(t.img, 0, 0);
      W.tints.set(key, c);
      return c;
    },

    // Places the drawing transform at the centre of a box, turned and mirrored.
    place: function (x, y, angle, flips) {
      var W = UprushWeb, ctx = W.ctx;
      ctx.setTransform(W.scaleX, 0, 0, W.scaleY, x * W.scaleX, y * W.scaleY);
      if (angle !== 0) ctx.rotate(angle * Math.PI / 180);
      if (flips) ctx.scale(flips & 1 ? -1 : 1, flips & 2 ? -1 : 1);
    },

    setFont: function (px, bold) {
      var W = UprushWeb;
      var f = (bold ? 'bold ' : '') + px + 'px ' + W.FONT + ', sans-serif';
      if (f !== W.lastFont) { W.ctx.font = f; W.lastFont = f; }
    },

    // Lines of a text broken at spaces (or anywhere in a long word) to fit `width` pixels.
    wrap: function (text, px, bold, width) {
      var W = UprushWeb;
      var key = text + '\u0000' + px + (bold ? 'b' : 'r') + width;
      var lines = W.wraps.get(key);
      if (lines) return lines;
      if (W.wraps.size >= W.MAX_WRAPS) W.wraps.clear();
      lines = [];
      var ctx = W.ctx;
      text.split('\n').forEach(function (para) {
        if (width <= 0 || ctx.measureText(para).width <= width) { lines.push(para); return; }
        var line = '';
        para.split(' ').forEach(function (word) {
          var next = line === '' ? word : line + ' ' + word;
          if (ctx.measureText(next).width <= width) { line = next; return; }
          if (line !== '') lines.push(line);
          line = '';
          // A word wider than the box breaks between characters.
          Array.from(word).forEach(function (ch) {
            if (line !== '' && ctx.measureText(line + ch).width > width) { lines.push(line); line = ''; }
            line += ch;
          });
        });
        lines.push(line);
      });
      W.wraps.set(key, lines);
      return lines;
    },

    // Writes the persistent-data folder to IndexedDB; one write at a time (each one IndexedDB
    // transaction), the latest state wins. A failed write is tried again a few times, then the
    // game hears of it as of any failed save (and of the next one that works).
    sync: function () {
      var W = UprushWeb;
      if (!W.dataDir) return;
      if (W.syncing) { W.dirty = true; return; }
      W.syncing = true;
      W.dirty = false;
      FS.syncfs(false, function (err) {
        W.syncing = false;
        if (err) {
          console.warn('uprush: saving to IndexedDB failed: ' + err);
          W.syncFailures++;
          if (W.syncFailures <= W.syncRetries) {
            setTimeout(function () { W.sync(); }, 250 * W.syncFailures);
            return;
          }
        } else {
          W.syncFailures = 0;
        }
        if (W.syncStored !== !err) {
          W.syncStored = !err;
          Module['_uprush_web_saves_stored'](err ? 0 : 1);
        }
        if (W.dirty) W.sync();
        else if (!err && Module['onDataSynced']) Module['onDataSynced']();
      });
    },

    // A commit renames several files in one call of the game; they go to IndexedDB together,
    // once the call has returned.
    syncSoon: function () {
      var W = UprushWeb;
      if (W.syncQueued) return;
      W.syncQueued = true;
      setTimeout(function () { W.syncQueued = false; W.sync(); }, 0);
    },

    voiceStart: function (v) {
      var W = UprushWeb, clip = W.clips[v.clip];
      if (!clip.buffer || !W.audio || v.source) return;
      var src = W.audio.createBufferSource();
      src.buffer = clip.buffer;
      src.loop = v.loop;
      src.connect(v.gain);
      var offset = v.loop ? v.offset % clip.buffer.duration : v.offset;
      if (offset >= clip.buffer.duration) return;  // a one-shot sound that already ended
      src.start(0, offset);
      v.source = src;
    },

    // Seconds of a PCM WAV (from its data chunk) or an Ogg Vorbis file (last granule / rate).
    soundLength: function (b) {
      var u32 = function (i) { return (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (b[i + 3] << 24)) >>> 0; };
      if (b.length > 12 && b[0] === 0x52 && b[1] === 0x49 && b[8] === 0x57) {
        var byteRate = u32(28), i = 12;
        while (i + 8 <= b.length) {
          var size = u32(i + 4);
          if (b[i] === 0x64 && b[i + 1] === 0x61 && b[i + 2] === 0x74 && b[i + 3] === 0x61)
            return byteRate ? size / byteRate : 0;
          i += 8 + size + (size & 1);
        }
        return 0;
      }
      if (b.length > 64 && b[0] === 0x4f && b[1] === 0x67 && b[2] === 0x67 && b[3] === 0x53) {
        var rate = 0;
        for (var k = 0; k + 16 < Math.min(b.length, 256); ++k) {
          if (b[k] === 1 && b[k + 1] === 0x76 && b[k + 2] === 0x6f && b[k + 3] === 0x72) { rate = u32(k + 12); break; }
        }
        for (var j = b.length - 14; j >= 0; --j) {
          if (b[j] === 0x4f && b[j + 1] === 0x67 && b[j + 2] === 0x67 && b[j + 3] === 0x53) {
            var granule = u32(j + 6) + u32(j + 10) * 4294967296;
            return rate ? granule / rate : 0;
          }
        }
      }
      return 0;
    },

    voiceAlive: function (v) {
      if (!v || !v.wanted) return false;
      if (v.loop || v.paused) return true;
      return v.offset + (performance.now() - v.startedAt) / 1000 < v.length;
    },

    voiceHalt: function (v) {
      if (!v.source) return;
      try { v.source.stop(); } catch (e) { }
      v.source.disconnect();
      v.source = null;
    },
  },

  uprush_web_poll: function (out, maxEvents) {
    var W = UprushWeb;
    if (!W.ctx) W.init();
    var n = Math.min(maxEvents, W.events.length / 4);
    var base = out >> 2;
    for (var i = 0; i < n * 4; ++i) HEAPF32[base + i] = W.events[i];
    W.events.splice(0, n * 4);
    return n;
  },
  uprush_web_poll__deps: ['$UprushWeb'],

  uprush_web_load_texture: function (file, width, height) {
    var W = UprushWeb;
    if (!W.ctx) W.init();
    var bytes;
    try { bytes = FS.readFile(UTF8ToString(file)); } catch (e) { return -1; }
    var size = W.pngSize(bytes);
    if (!size) return -1;
    var id = W.textures.length;
    // Decoded in the background in the order asked for, or at once when a frame draws it.
    W.textures.push({ img: null, w: size[0], h: size[1], name: UTF8ToString(file), bytes: bytes, state: 0 });
    W.decodeQueue.push(id);
    W.pump();
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
    return id;
  },
  uprush_web_load_texture__deps: ['$UprushWeb'],

  // Whether every texture a frame draws is decoded; starts decoding those that are not.
  uprush_web_textures_ready: function (ids, count) {
    var W = UprushWeb, ready = 1, base = ids >> 2;
    for (var i = 0; i < count; ++i) {
      var t = W.textures[HEAP32[base + i]];
      if (t === undefined || t.state === 2) continue;
      W.startDecode(HEAP32[base + i], false);
      ready = 0;
    }
    return ready;
  },
  uprush_web_textures_ready__deps: ['$UprushWeb'],

  uprush_web_begin_frame: function () {
    var W = UprushWeb;
    if (!W.ctx) W.init();
    var c = W.canvas;
    // The backing store follows the shown size in device pixels, never above the reference.
    var dpr = window.devicePixelRatio || 1;
    var cw = Math.max(1, Math.min(W.REF_W, Math.round(c.clientWidth * dpr)));
    var ch = Math.max(1, Math.min(W.REF_H, Math.round(c.clientHeight * dpr)));
    if (c.width !== cw || c.height !== ch) { c.width = cw; c.height = ch; W.lastFont = ''; W.wraps.clear(); }
    W.scaleX = cw / W.REF_W;
    W.scaleY = ch / W.REF_H;
    var ctx = W.ctx;
    if (W.clipped) { ctx.restore(); W.clipped = false; W.lastFont = ''; }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, cw, ch);
    ctx.imageSmoothingEnabled = true;
    return 1;
  },
  uprush_web_begin_frame__deps: ['$UprushWeb'],

  uprush_web_quad: function (texture, sx, sy, sw, sh, x, y, w, h, angle, r, g, b, a, flips) {
    var W = UprushWeb, ctx = W.ctx;
    W.place(x, y, angle, flips);
    ctx.globalAlpha = Math.min(a, 1);
    if (texture < 0) {
      ctx.fillStyle = W.colorOf(r, g, b, 1);
      ctx.fillRect(-w / 2, -h / 2, w, h);
      return;
    }
    var t = W.textures[texture];
    if (!t || !t.img) return;
    var img = (r >= 1 && g >= 1 && b >= 1) ? t.img : W.tinted(t, texture, r, g, b);
    if (!(sw > 0 && sh > 0)) { sx = 0; sy = 0; sw = t.w; sh = t.h; }
    ctx.drawImage(img, sx, sy, sw, sh, -w / 2, -h / 2, w, h);
  },
  uprush_web_quad__deps: ['$UprushWeb'],

  uprush_web_text: function (text, length, x, y, w, h, angle, r, g, b, a, size, align, bold, lineSpacing, flips) {
    var W = UprushWeb, ctx = W.ctx;
    var str = UTF8ToString(text, length);
    // Laid out in screen pixels so the glyphs are rasterised at the size they are shown.
    var px = Math.max(1, Math.round(size * W.scaleY));
    var bw = w * W.scaleX, bh = h * W.scaleY;
    W.place(x, y, angle, flips);
    ctx.scale(1 / W.scaleX, 1 / W.scaleY);
    W.setFont(px, bold);
    var lines = W.wrap(str, px, bold, 0);  // the label broke its lines already
    var skip = px * W.LINE_SKIP;
    var step = skip * (lineSpacing > 0 ? Math.min(lineSpacing, 10) : 1);
    var blockH = step * (lines.length - 1) + skip;
    var col = align % 3, row = Math.floor(align / 3);
    var top = -bh / 2 + (bh - blockH) * 0.5 * row;
    ctx.textAlign = col === 0 ? 'left' : col === 1 ? 'center' : 'right';
    ctx.textBaseline = 'middle';
    var tx = col === 0 ? -bw / 2 : col === 1 ? 0 : bw / 2;
    ctx.globalAlpha = 1;
    var fx = W.textFx;
    W.textFx = null;
    var i;
    if (fx && fx.shadowA > 0) {  // the glyphs (and their border) once more, moved, beneath
      ctx.fillStyle = ctx.strokeStyle = W.colorOf(fx.shadowR, fx.shadowG, fx.shadowB, fx.shadowA);
      var sx = fx.shadowX * W.scaleX, sy = fx.shadowY * W.scaleY;
      ctx.lineWidth = fx.outline * 2 * W.scaleY;
      ctx.lineJoin = 'round';
      for (i = 0; i < lines.length; ++i) {
        if (fx.outline > 0) ctx.strokeText(lines[i], tx + sx, top + i * step + skip / 2 + sy);
        ctx.fillText(lines[i], tx + sx, top + i * step + skip / 2 + sy);
      }
    }
    if (fx && fx.outline > 0 && fx.outlineA > 0) {  // a stroke twice as wide, half of it outside
      ctx.strokeStyle = W.colorOf(fx.outlineR, fx.outlineG, fx.outlineB, fx.outlineA);
      ctx.lineWidth = fx.outline * 2 * W.scaleY;
      ctx.lineJoin = 'round';
      for (i = 0; i < lines.length; ++i) ctx.strokeText(lines[i], tx, top + i * step + skip / 2);
    }
    ctx.fillStyle = W.colorOf(r, g, b, a);
    for (i = 0; i < lines.length; ++i) ctx.fillText(lines[i], tx, top + i * step + skip / 2);
  },
  uprush_web_text__deps: ['$UprushWeb'],

  // The border and shadow of the next text drawn (reference pixels); one object, reused.
  uprush_web_text_effects: function (outline, or, og, ob, oa, shadowX, shadowY, sr, sg, sb, sa) {
    var W = UprushWeb;
    var fx = W.textFxStore || (W.textFxStore = {});
    fx.outline = outline; fx.outlineR = or; fx.outlineG = og; fx.outlineB = ob; fx.outlineA = oa;
    fx.shadowX = shadowX; fx.shadowY = shadowY; fx.shadowR = sr; fx.shadowG = sg; fx.shadowB = sb; fx.shadowA = sa;
    W.textFx = fx;
  },
  uprush_web_text_effects__deps: ['$UprushWeb'],

  // Items in a scroll view draw only inside its window (reference pixels, y down); on = 0
  // lifts the clip. The clip lives in a saved state, so lifting it restores the font too.
  uprush_web_clip: function (on, x, y, w, h) {
    var W = UprushWeb, ctx = W.ctx;
    if (W.clipped) { ctx.restore(); W.clipped = false; W.lastFont = ''; }
    if (!on) return;
    ctx.save();
    W.clipped = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(x * W.scaleX, y * W.scaleY, w * W.scaleX, h * W.scaleY);
    ctx.clip();
  },
  uprush_web_clip__deps: ['$UprushWeb'],

  uprush_web_end_frame: function () {
    var W = UprushWeb;
    if (W.clipped) { W.ctx.restore(); W.clipped = false; W.lastFont = ''; }
    W.frames++;
    if (W.frames === 1) {
      if (Module['onFirstFrame']) Module['onFirstFrame']();
      W.pumpClips();
    }
  },
  uprush_web_end_frame__deps: ['$UprushWeb'],

  uprush_web_load_clip: function (file) {
    var W = UprushWeb;
    if (!W.ctx) W.init();
    var name = UTF8ToString(file), bytes;
    try { bytes = FS.readFile(name); } catch (e) { return -1; }
    var id = W.clips.length;
    // Decoded one at a time once the game shows (or at once when played first), so that
    // decoding sound never holds up the first pictures.
    W.clips.push({ buffer: null, length: W.soundLength(bytes), starts: [], bytes: bytes, name: name, state: 0 });
    W.clipQueue.push(id);
    W.pumpClips();
    return id;
  },
  uprush_web_load_clip__deps: ['$UprushWeb'],

  uprush_web_clip_length: function (clip) {
    var c = UprushWeb.clips[clip];
    return c ? c.length : 0;
  },
  uprush_web_clip_length__deps: ['$UprushWeb'],

  uprush_web_play: function (clip, loop, volume) {
    var W = UprushWeb, c = W.clips[clip];
    if (!c || !W.audio) return -1;
    W.decodeClip(clip, false);
    // A track loops on its own buffer, without the gap of starting it again; to the game it
    // just goes on playing.
    var track = c.length > W.TRACK_SECONDS, now = performance.now();
    if (!loop && !track) {
      if (c.starts.length >= W.BURST_COPIES && now - c.starts[0] < W.BURST_MS) return -1;
      c.starts.push(now);
      if (c.starts.length > W.BURST_COPIES) c.starts.shift();
    }
    var v = {
      clip: clip, loop: !!loop || track, gain: W.audio.createGain(), source: null, offset: 0,
      startedAt: now, paused: false, wanted: true, length: c.length,
      level: track ? W.MUSIC_GAIN : W.EFFECT_GAIN
    };
    v.gain.gain.value = volume * v.level;
    v.gain.connect(W.mix);
    // A one-shot sound asked for before the first touch is skipped rather than all of them
    // playing at once when sound is allowed.
    if (loop || W.audio.state === 'running') W.voiceStart(v);
    // Ids are never reused (a stale id must not stop another sound); finished voices let
    // go of their audio nodes.
    W.live = W.live.filter(function (i) {
      var old = W.voices[i];
      if (W.voiceAlive(old)) return true;
      W.voiceHalt(old);
      old.gain.disconnect();
      W.voices[i] = null;
      return false;
    });
    var id = W.voices.length;
    W.voices[id] = v;
    W.live.push(id);
    return id;
  },
  uprush_web_play__deps: ['$UprushWeb'],

  uprush_web_stop: function (voice) {
    var W = UprushWeb, v = W.voices[voice];
    if (!v) return;
    v.wanted = false;
    W.voiceHalt(v);
  },
  uprush_web_stop__deps: ['$UprushWeb'],

  uprush_web_pause: function (voice, paused) {
    var W = UprushWeb, v = W.voices[voice];
    if (!v || !v.wanted || v.paused === !!paused) return;
    var now = performance.now();
    if (paused) {
      v.offset += (now - v.startedAt) / 1000;
      v.paused = true;
      W.voiceHalt(v);
    } else {
      v.paused = false;
      v.startedAt = now;
      W.voiceStart(v);
    }
  },
  uprush_web_pause__deps: ['$UprushWeb'],

  uprush_web_volume: function (voice, volume) {
    var v = UprushWeb.voices[voice];
    if (v) v.gain.gain.value = volume * v.level;
  },
  uprush_web_volume__deps: ['$UprushWeb'],

  uprush_web_playing: function (voice) {
    return UprushWeb.voiceAlive(UprushWeb.voices[voice]) ? 1 : 0;
  },
  uprush_web_playing__deps: ['$UprushWeb'],

  uprush_web_mount_data: function (dir) {
    var W = UprushWeb;
    if (!W.ctx) W.init();
    var path = UTF8ToString(dir);
    try { FS.mkdir(path); } catch (e) { }
    try {
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      // No IndexedDB (some private modes): the game runs, saves last until the page closes.
      console.warn('uprush: saves will not survive a reload, IndexedDB is not available: ' + e);
      W.started = true;
      Module['_uprush_web_start']();
      return;
    }
    // A save ends in a rename over the old file (FileSystem::WriteAtomic); each one that
    // lands in the data folder is written to IndexedDB right after.
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var r = rename.apply(FS, arguments);
      if (String(to).indexOf(path + '/') === 0) W.syncSoon();
      return r;
    };
    // Saved data that cannot be read back is tried again; if it still cannot, the game runs
    // without saving, so that nothing it writes replaces what IndexedDB still holds.
    var tries = 0;
    var readBack = function () {
      FS.syncfs(true, function (err) {
        if (err && ++tries < 3) {
          console.warn('uprush: saved data could not be read from IndexedDB, trying again: ' + err);
          setTimeout(readBack, 300 * tries);
          return;
        }
        W.started = true;
        if (err) {
          console.warn('uprush: saved data could not be read from IndexedDB, this session is not saved: ' + err);
          Module['_uprush_web_start_without_saves']();
          return;
        }
        W.dataDir = path;
        Module['_uprush_web_start']();
      });
    };
    readBack();
  },
  uprush_web_mount_data__deps: ['$UprushWeb'],

  uprush_web_query: function (out, size) { stringToUTF8(window.location.search || '', out, size); },

  uprush_web_sync_data: function () { UprushWeb.sync(); },
  uprush_web_sync_data__deps: ['$UprushWeb'],

  uprush_web_replay_done: function () { if (Module['onReplayDone']) Module['onReplayDone'](); },

};

mergeInto(LibraryManager.library, UprushWebLibrary);
