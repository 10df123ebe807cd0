// Opening the sound device, or the silent timer in its place, and waiting for the speaker.
#include "platform/sdl/sdl_speaker_host.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/kit/system/quiet_stderr.h"
#include "platform/tone.h"

namespace {

#ifdef _WIN32
// Windows' sound back ends report nothing on standard error.
void quietAlsaReports() {}
#else
// ALSA's report hook, in the form its error handler takes.
extern "C" void dropAlsaReport(const char*, int, const char*, int, const char*, ...) {}

// While the speaker sleeps an ALSA device runs dry, and SDL's recovery from that makes ALSA
// report "underrun occurred" on standard error each time a tone wakes it. The report hook of the
// ALSA library that SDL loaded is set to drop such reports; SDL still hears every error.
void quietAlsaReports() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::string_view(driver) != "alsa") return;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  using Report = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetReport = int (*)(Report);
  if (void* set = dlsym(alsa, "snd_lib_error_set_handler"))
    reinterpret_cast<SetReport>(set)(dropAlsaReport);
  dlclose(alsa);  // SDL holds the library open for as long as it uses it
}
#endif

void renderCallback(void* speaker, Uint8* stream, int length_bytes) {
  const auto frames = static_cast<std::size_t>(length_bytes) / sizeof(std::int16_t);
  auto* synth = static_cast<SynthSpeaker*>(speaker);
  // With nothing to play the device's thread waits here instead of fetching silence about 94
  // times a second; the device plays nothing meanwhile, as it would play silence.
  synth->sleepWhileIdle();
  synth->render(reinterpret_cast<std::int16_t*>(stream), frames);
}

}  // namespace

SdlSpeakerHost::SdlSpeakerHost(HostSleep& host, bool device)
    : host_(host), synth_(std::make_unique<SynthSpeaker>(audio_settings::kSampleRateHz)) {
  if (!device) {
    startSilentTimer();
  } else if (const std::optional<std::string> problem = openDevice()) {
    std::cerr << "roulette: no sound device (" << *problem << "); playing without sound\n";
    startSilentTimer();
  } else {
    SDL_PauseAudioDevice(device_.id(), 0);
  }
}

SdlSpeakerHost::~SdlSpeakerHost() {
  synth_->stopSleeping();
}

std::optional<std::string> SdlSpeakerHost::openDevice() {
  // Departure: the sound libraries below SDL report every device they fail to find on standard
  // error; the game says it once, in its own words.
  const QuietStandardError quiet;
  audio_.emplace(SDL_INIT_AUDIO);
  if (!audio_->ok()) {
    std::string problem = sdlError();
    audio_.reset();
    return problem;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = audio_settings::kSampleRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = audio_settings::kBufferFrames;
  wanted.callback = renderCallback;
  wanted.userdata = synth_.get();
  SDL_AudioSpec obtained{};
  // No format changes allowed: SDL converts to the device, the synthesiser keeps its rate.
  device_.reset(SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0));
  if (device_.open()) {
    quietAlsaReports();
    return std::nullopt;
  }
  std::string problem = sdlError();
  // Without a device the subsystem's watch for new ones would only cost time.
  audio_.reset();
  return problem;
}

void SdlSpeakerHost::startSilentTimer() {
  silent_timer_ = std::jthread([synth = synth_.get()](std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<std::int16_t> scratch(audio_settings::kBufferFrames);
    const Clock::time_point start = Clock::now();
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      // Asleep with nothing to play, the synthesiser's clock has run on with the steady clock.
      synth->sleepWhileIdle();
      const auto elapsed =
          std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
      const std::int64_t due_frames = elapsed.count() * audio_settings::kSampleRateHz / 1'000'000;
      for (std::int64_t rendered = synth->nowFrames(); rendered < due_frames;
           rendered = synth->nowFrames()) {
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(due_frames - rendered, audio_settings::kBufferFrames));
        synth->render(scratch.data(), count);
      }
      wake.wait_for(lock, stop, audio_settings::kSilentStepMs, [] { return false; });
    }
  });
}

std::int64_t SdlSpeakerHost::nowTicks() {
  return synth_->nowTicks();
}

void SdlSpeakerHost::waitUntilTick(std::int64_t tick) {
  sleepUntilSpeakerTick(host_, *this, tick);
}

void SdlSpeakerHost::sound(const ScheduledTone& tone) {
  synth_->sound(tone);
}

void SdlSpeakerHost::silence() {
  synth_->silence();
}

void SdlSpeakerHost::setSoundOff(bool off) {
  synth_->setMuted(off);
}

namespace {

// The speaker plugged into a host's sound key for as long as it lives.
class KeyedSpeaker : public SpeakerHost {
 public:
  KeyedSpeaker(HostSleep& host, SoundSwitchSocket& sound_key, bool device)
      : speaker_(host, device), sound_key_(sound_key, speaker_) {}
  std::int64_t nowTicks() override { return speaker_.nowTicks(); }
  void waitUntilTick(std::int64_t tick) override { speaker_.waitUntilTick(tick); }
  void sound(const ScheduledTone& tone) override { speaker_.sound(tone); }
  void silence() override { speaker_.silence(); }

 private:
  SdlSpeakerHost speaker_;
  SoundSwitchRegistration sound_key_;  // last: the key lets go before the speaker goes
};

}  // namespace

std::unique_ptr<SpeakerHost> openSdlSpeaker(HostSleep& host, SoundSwitchSocket& sound_key,
                                            bool device) {
  return std::make_unique<KeyedSpeaker>(host, sound_key, device);
}
