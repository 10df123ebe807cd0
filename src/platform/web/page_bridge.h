// The functions the page's JavaScript calls into the game: key presses, Web Audio's callback, the
// sound button and the audio output's rests. They reach the hosts registered by a PageBridge for
// its lifetime; outside it a key is refused and the audio is silence.
#pragma once

#include "platform/web/web_host.h"
#include "platform/web/web_speaker_host.h"

class PageBridge {
 public:
  PageBridge(WebHost& host, WebSpeakerHost& speaker);
  ~PageBridge();
  PageBridge(const PageBridge&) = delete;
  PageBridge& operator=(const PageBridge&) = delete;
};
