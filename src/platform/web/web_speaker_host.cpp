// Rendering for Web Audio, the silent clock in its place, and waiting for the speaker.
#include "platform/web/web_speaker_host.h"

#include <algorithm>

#include "platform/web/browser.h"

namespace {

// The most the silent clock renders at once; longer gaps (a page in the background) are caught up
// in steps of this size.
constexpr std::size_t kSilentChunkFrames = 4096;

}  // namespace

WebSpeakerHost::WebSpeakerHost(HostSleep& host, int sample_rate_hz)
    : host_(host), sample_rate_hz_(sample_rate_hz), synth_(sample_rate_hz) {}

void WebSpeakerHost::render(std::size_t frames) {
  samples_.resize(std::max(samples_.size(), frames));
  synth_.render(samples_.data(), frames);
  frames_rendered_ += static_cast<std::int64_t>(frames);
}

const std::int16_t* WebSpeakerHost::renderForAudio(std::size_t frames) {
  silent_ = false;
  render(frames);
  return samples_.data();
}

// Departure: until the page's audio output plays (and while it rests), the tone queue plays on a
// silent clock that follows the steady clock; the output's own clock leads once it runs.
void WebSpeakerHost::keepSilentClock() {
  if (browser::audioRunning()) {
    silent_ = false;  // Web Audio pulls the frames
    return;
  }
  const Clock::time_point now = Clock::now();
  if (!silent_) {
    silent_ = true;
    silent_since_ = now;
    silent_since_frames_ = frames_rendered_;
    return;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - silent_since_);
  const std::int64_t due = silent_since_frames_ + elapsed.count() * sample_rate_hz_ / 1'000'000;
  while (frames_rendered_ < due)
    render(static_cast<std::size_t>(
        std::min<std::int64_t>(due - frames_rendered_, kSilentChunkFrames)));
}

std::int64_t WebSpeakerHost::nowTicks() {
  keepSilentClock();
  return synth_.nowTicks();
}

void WebSpeakerHost::waitUntilTick(std::int64_t tick) {
  sleepUntilSpeakerTick(host_, *this, tick);
}

void WebSpeakerHost::sound(const ScheduledTone& tone) {
  synth_.sound(tone);
  browser::audioWanted();
}

void WebSpeakerHost::silence() {
  synth_.silence();
}
