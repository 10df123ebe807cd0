// The speaker of the window host: the sound device plays the tone queue through the synthesiser,
// sample-exactly and with a short buffer, and sleeps while there is nothing to play. Without a
// sound device a steady-clock timer plays the same queue silently, so the game keeps the same
// timing.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "platform/host/host_contract.h"
#include "platform/kit/sound/sound_switch.h"
#include "platform/kit/sound/synth_speaker.h"
#include "platform/kit/timeline/host_sleep.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_handles.h"

namespace audio_settings {
inline constexpr int kSampleRateHz = 48000;
// 512 frames at 48 kHz are about 11 ms; with the device's second buffer the tones sound about
// 21 ms after they are due.
inline constexpr Uint16 kBufferFrames = 512;
// How often the silent timer catches the synthesiser up with the clock.
inline constexpr std::chrono::milliseconds kSilentStepMs{10};
}  // namespace audio_settings

class SdlSpeakerHost : public SpeakerHost, public SoundSwitch {
 public:
  // `host` does the waiting, so that events keep coming in while the game waits for the music.
  // Without `device` the silent timer plays from the start.
  explicit SdlSpeakerHost(HostSleep& host, bool device = true);
  // The audio thread is woken for good, then the members end in reverse order: the silent timer
  // stops, then the device closes, then the synthesiser goes.
  ~SdlSpeakerHost() override;
  SdlSpeakerHost(const SdlSpeakerHost&) = delete;
  SdlSpeakerHost& operator=(const SdlSpeakerHost&) = delete;

  std::int64_t nowTicks() override;
  void waitUntilTick(std::int64_t tick) override;
  void sound(const ScheduledTone& tone) override;
  void silence() override;
  void setSoundOff(bool off) override;

 private:
  // Opens the device; the reason when there is none.
  std::optional<std::string> openDevice();
  void startSilentTimer();

  HostSleep& host_;
  std::optional<SdlSubsystem> audio_;
  std::unique_ptr<SynthSpeaker> synth_;
  SdlAudioDevice device_;  // after the synthesiser: closed first, so no callback outlives it
  std::jthread silent_timer_;
};
