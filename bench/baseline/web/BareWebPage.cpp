// The yardstick for the web page's first frame: the least an Emscripten page does to show
// one of our pictures. The module starts, reads the picture from its packed files (the
// same intro picture the game shows first, packed as the game packs it), decodes it and
// draws it on the canvas; window.bareTimings.firstFrame is the time of that draw from the
// navigation's start, as the game's page reports its own first frame.
#include <emscripten.h>

EM_JS(void, bare_draw, (const char* file), {
  var bytes = FS.readFile(UTF8ToString(file));
  createImageBitmap(new Blob([bytes], { type: 'image/png' })).then(function (img) {
    var c = document.getElementById('canvas');
    var dpr = window.devicePixelRatio || 1;
    c.width = Math.round(c.clientWidth * dpr);
    c.height = Math.round(c.clientHeight * dpr);
    c.getContext('2d').drawImage(img, 0, 0, c.width, c.height);
    requestAnimationFrame(function () { window.bareTimings = { firstFrame: performance.now() }; });
  });
});

int main() {
  bare_draw("/intro_bg.png");
  return 0;
}
