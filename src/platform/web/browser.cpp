// The calls into the page's JavaScript (Module.page, set up by page.js).
#include "platform/web/browser.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, js_show_frame, (const std::uint8_t* rgba, int width, int height, int row, int column, int rgb), {
  Module.page.showFrame(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, row, column, rgb);
});
EM_JS(void, js_set_blink_phase, (int ms), { Module.page.blinkPhaseMs = ms; });
// The wasm stack is suspended until the page's promise resolves, so the C++ caller sees an
// ordinary blocking call while the browser's event loop runs, and exported functions can be
// entered meanwhile.
EM_ASYNC_JS(void, js_wait_for_event, (double timeout_ms, int waiting_for_key), {
  await Module.page.waitForEvent(timeout_ms, waiting_for_key !== 0);
});
// UTF8ToString copies the bytes into a JavaScript string up to the first NUL, so the pointer has
// to be valid only during the call.
EM_JS(void, js_announce, (const char* text), { Module.page.announce(UTF8ToString(text)); });
EM_JS(void, js_key_taken, (), { Module.page.keyTaken(); });
EM_JS(void, js_game_ended, (), { Module.page.gameEnded(); });
EM_JS(void, js_fatal, (const char* message), { Module.page.fatal(UTF8ToString(message)); });
EM_JS(int, js_audio_rate, (), { return Module.page.audioSampleRate(); });
EM_JS(int, js_audio_running, (), { return Module.page.audioRunning() ? 1 : 0; });
// Any visibility state other than "hidden" counts as visible.
EM_JS(int, js_page_visible, (), { return document.visibilityState === "hidden" ? 0 : 1; });
EM_JS(void, js_audio_wanted, (), { Module.page.audioWanted(); });
// clang-format on

namespace browser {

void showFrame(const std::uint8_t* rgba, int width, int height, int cursor_row, int cursor_column,
               int cursor_rgb) {
  // The page receives a view into wasm memory, not a copy, so `rgba` must hold width * height * 4
  // bytes (256000 for 320 x 200), and the view shows these pixels only until the buffer is reused
  // or freed.
  js_show_frame(rgba, width, height, cursor_row, cursor_column, cursor_rgb);
}

void setCursorBlinkPhase(int phase_ms) {
  js_set_blink_phase(phase_ms);
}

void waitForEvent(double timeout_ms, bool waiting_for_key) {
  // The flag crosses into JavaScript as 1 or 0, and the script turns it back into a boolean with
  // `!== 0`.
  js_wait_for_event(timeout_ms, waiting_for_key ? 1 : 0);
}

void announce(const std::string& text) {
  js_announce(text.c_str());
}

void keyTaken() {
  js_key_taken();
}

void showGameEnded() {
  js_game_ended();
}

void showFatal(const std::string& message) {
  js_fatal(message.c_str());
}

int audioSampleRateHz() {
  return js_audio_rate();
}

bool audioRunning() {
  return js_audio_running() != 0;
}

bool pageVisible() {
  return js_page_visible() != 0;
}

void audioWanted() {
  js_audio_wanted();
}

}  // namespace browser
