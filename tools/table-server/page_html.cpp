/*
 * Builds the practice table's web page by filling the picture's size and title into a fixed HTML
 * template; the template's script does the rest in the browser. It posts mouse and zoom reports
 * through one promise chain, so each request waits for the one before it and a failed one is
 * dropped without breaking the chain. A separate loop asks for a frame newer than the last one
 * drawn, takes over the X-Frame-Version number only after drawing, and asks again at once after a
 * 204 but waits 500 ms after other failures. Presses outside the canvas are dropped, while moves
 * are clamped to its edge.
 */
#include "page_html.h"

namespace vw::table_server {
namespace {

// @W@ and @H@ stand for the picture's size, @TITLE@ for the title.
constexpr const char* kTemplate = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>@TITLE@</title>
<style>
html, body { margin: 0; padding: 0; border: 0; overflow: hidden; background: #ffffff; }
canvas { display: block; width: @W@px; height: @H@px; image-rendering: auto;
         user-select: none; -webkit-user-select: none; }
</style>
</head>
<body>
<canvas id="table" width="@W@" height="@H@"></canvas>
<script>
'use strict';
const canvas = document.getElementById('table');
const context = canvas.getContext('2d', { alpha: false });
context.imageSmoothingEnabled = false;
const pause = ms => new Promise(done => setTimeout(done, ms));

// Requests that change the table go out one after another, in the order they happened, so
// a release never overtakes its press.
let sending = Promise.resolve();
function post(path, fields) {
  sending = sending
    .then(() => fetch(path, { method: 'POST', body: new URLSearchParams(fields) }))
    .catch(() => {});
}

// The picture point under the pointer; the canvas is the picture at its natural size in CSS
// pixels, so the point is the same at every page zoom.
function button(kind, event) {
  const box = canvas.getBoundingClientRect();
  const x = Math.min(canvas.width - 1, Math.max(0, Math.floor(event.clientX - box.left)));
  const y = Math.min(canvas.height - 1, Math.max(0, Math.floor(event.clientY - box.top)));
  const pointer = kind === 'move' || kind === 'leave';
  if (!pointer && (x !== Math.floor(event.clientX - box.left) ||
                   y !== Math.floor(event.clientY - box.top) || event.button > 2)) return;
  post('/mouse', { kind: kind, button: pointer ? '0' : String(event.button),
                   x: String(x), y: String(y) });
}
canvas.addEventListener('mousedown', event => { event.preventDefault(); button('down', event); });
canvas.addEventListener('mouseup', event => { event.preventDefault(); button('up', event); });
// The pointer's moves, for a table that lights the button under it.
canvas.addEventListener('mousemove', event => button('move', event));
canvas.addEventListener('mouseleave', event => button('leave', event));
canvas.addEventListener('contextmenu', event => event.preventDefault());
canvas.addEventListener('dragstart', event => event.preventDefault());

// The browser's zoom shows as the device pixel ratio over the one the page was loaded at: the
// display's scale (--force-device-scale-factor) at 100 %, as a fresh profile loads it.
const displayScale = window.devicePixelRatio;
let zoom = 100;
function reportZoom() {
  const now = Math.round(window.devicePixelRatio / displayScale * 100);
  if (now === zoom) return;
  zoom = now;
  post('/zoom', { percent: String(now) });
}
window.addEventListener('resize', reportZoom);
setInterval(reportZoom, 100);
reportZoom();

// Waits for each picture newer than the one shown and draws it unscaled and unconverted.
async function follow() {
  let shown = 0;
  for (;;) {
    try {
      const answer = await fetch('/frame?after=' + shown, { cache: 'no-store' });
      if (answer.status === 200) {
        const version = Number(answer.headers.get('X-Frame-Version'));
        const picture = await createImageBitmap(await answer.blob(),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        context.drawImage(picture, 0, 0);
        picture.close();
        shown = version;
      } else if (answer.status !== 204) {
        await pause(500);
      }
    } catch (error) {
      await pause(500);
    }
  }
}
follow();
</script>
</body>
</html>
)html";

// Works in place. `from` must not be empty: an empty string is found at every position, so the
// loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contained its own marker
    // would not be replaced again. In "width: @W@px" the marker at 7 becomes "1140" and the next
    // search starts at 11.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string PageHtml(platform::Size picture) {
    std::string html = kTemplate;
    // The size lands in both the CSS rule and the canvas attributes. The two must agree for one
    // picture pixel to fill one CSS pixel, which the script relies on when it turns pointer
    // positions into picture points without scaling.
    ReplaceAll(html, "@W@", std::to_string(picture.width));
    ReplaceAll(html, "@H@", std::to_string(picture.height));
    // The title goes in as raw HTML, which suits this constant; a text with < or & in it would
    // need escaping first.
    ReplaceAll(html, "@TITLE@", kPageTitle);
    return html;
}

}  // namespace vw::table_server
