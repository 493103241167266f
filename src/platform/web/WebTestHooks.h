#pragma once
// Functions the browser test (tests/web/page-test.mjs) calls on the test page only: where a
// button is, touches and events as the backend handed them over, the state dump, sound and
// sample pictures. `make web` leaves them out; web/web.mk's test-page target links them in.
extern "C" {
float uprush_web_test_button(const char* name, int axis);
float uprush_web_test_touch(int axis);
int uprush_web_test_events(int type);
const char* uprush_web_test_dump();
void uprush_web_test_draw_sample(int resume);
double uprush_web_test_draw_heavy(int sprites);
int uprush_web_test_play(const char* path, int loop);
float uprush_web_test_clip_length(const char* path);
int uprush_web_test_voice(int voice, int op);
}
