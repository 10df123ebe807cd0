// The exported entry points of the page, and the hosts they reach.
#include "platform/web/page_bridge.h"

#include <emscripten.h>

#include <array>
#include <cstring>

namespace {

WebHost* g_host = nullptr;
WebSpeakerHost* g_speaker = nullptr;
// KeyboardEvent.key of the press being handed over, written by the page (names are short ASCII).
std::array<char, 32> g_key_name{};

}  // namespace

PageBridge::PageBridge(WebHost& host, WebSpeakerHost& speaker) {
  g_host = &host;
  g_speaker = &speaker;
}

PageBridge::~PageBridge() {
  g_host = nullptr;
  g_speaker = nullptr;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE char* web_key_name_buffer() {
  return g_key_name.data();
}

EMSCRIPTEN_KEEPALIVE int web_key_name_capacity() {
  return static_cast<int>(g_key_name.size());
}

// 1 when the press is one of the game's keys (the page then suppresses the browser's action).
EMSCRIPTEN_KEEPALIVE int web_key_down(int modifiers) {
  if (g_host == nullptr) return 0;
  const std::string_view name(g_key_name.data(), strnlen(g_key_name.data(), g_key_name.size()));
  return g_host->keyDown(name, modifiers) ? 1 : 0;
}

// The next `frames` samples (16-bit, mono), or null when the game has ended.
EMSCRIPTEN_KEEPALIVE const std::int16_t* web_render_audio(int frames) {
  if (g_speaker == nullptr || frames <= 0) return nullptr;
  return g_speaker->renderForAudio(static_cast<std::size_t>(frames));
}

EMSCRIPTEN_KEEPALIVE void web_set_sound(int on) {
  if (g_speaker != nullptr) g_speaker->setSoundOn(on != 0);
}

// 1 when nothing sounds or is queued: the page may let its audio output rest.
EMSCRIPTEN_KEEPALIVE int web_audio_idle() {
  return g_speaker == nullptr || g_speaker->idle() ? 1 : 0;
}

}  // extern "C"
