// The page's speaker: Web Audio pulls the synthesiser at the audio context's rate. Browsers start
// audio only after the player's first key or click; until then (and whenever the context is not
// playing) the synthesiser is run silently on the page's clock, so the tone queue keeps its
// timeline and nothing in the game's timing depends on when the sound came in.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/synth_speaker.h"
#include "platform/kit/timeline/host_sleep.h"

class WebSpeakerHost : public SpeakerHost {
 public:
  using Clock = std::chrono::steady_clock;

  // `host` does the waiting, so that keys keep coming in while the game waits for the music.
  WebSpeakerHost(HostSleep& host, int sample_rate_hz);

  // Web Audio's callback: the next `frames` samples. The pointer stays valid until the next call.
  const std::int16_t* renderForAudio(std::size_t frames);
  // While the page's audio output does not play, the silent clock catches up.
  void keepSilentClock();
  // Nothing sounds and nothing is queued.
  bool idle() const { return synth_.idle(); }
  // The page's sound button: the tones fade out or in, the clock and the queue run on.
  void setSoundOn(bool on) { synth_.setMuted(!on); }

  std::int64_t nowTicks() override;
  void waitUntilTick(std::int64_t tick) override;
  void sound(const ScheduledTone& tone) override;
  void silence() override;

 private:
  void render(std::size_t frames);

  HostSleep& host_;
  int sample_rate_hz_ = 0;
  SynthSpeaker synth_;
  std::vector<std::int16_t> samples_;
  std::int64_t frames_rendered_ = 0;
  // The silent clock: from this moment and frame count on, frames are due at the sample rate.
  bool silent_ = false;
  Clock::time_point silent_since_{};
  std::int64_t silent_since_frames_ = 0;
};
