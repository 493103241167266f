#pragma once
// Hooks the browser test (tests/web/page-test.mjs) calls from the page: saved gold and
// preferences, the state dump, touches and events as the backend handed them over, sound,
// sample pictures and timings.
// The hooks themselves are exported C functions (uprush_web_test_*) in the .cpp.
class Engine;
class WebBackend;

namespace WebTestHooks {
// The running game the hooks act on.
void Attach(WebBackend* backend, Engine* engine);
// Adds one engine frame's duration, in milliseconds, to the timings.
void CountFrame(double ms);
}  // namespace WebTestHooks
