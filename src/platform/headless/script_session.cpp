// One scripted run of the whole game on the headless host.
#include "platform/headless/script_session.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/headless/key_names.h"
#include "platform/headless/keys_file.h"
#include "platform/kit/program/utf8_path.h"
#include "platform/kit/sound/square_synth.h"
#include "platform/kit/sound/wav_file.h"
#include "platform/process_exit.h"

namespace {

constexpr int kWavSampleRateHz = 48000;

}  // namespace

ScriptSession::ScriptSession(const ScriptRecording& recording)
    : events_(recording.events),
      snapshots_(pathFromUtf8(recording.screens_dir)),
      presentation_(clock_, screen_),
      speaker_host_(clock_, presentation_, events_, recording.sound),
      system_host_(clock_, screen_, presentation_, events_, snapshots_),
      assembled_(screen_, system_host_, speaker_host_) {}

int ScriptSession::run(std::string& error_out) {
  return run(error_out, [](Game& game) { runGame(game); });
}

int ScriptSession::run(std::string& error_out, const std::function<void(Game&)>& body) {
  int status = 0;
  error_out.clear();
  try {
    status = assembled_.run(body);
    if (status == kFailureStatus) error_out = system_host_.failure();
  } catch (const ScriptEnded&) {
    status = kExitScriptEnded;
    error_out = "script ended";
  }
  assembled_.music().stop();
  // A last snapshot that cannot be written fails the run, unless it failed already: the first
  // reason stands.
  try {
    snapshots_.write(screen_);
  } catch (const std::runtime_error& e) {
    if (status != kFailureStatus) error_out = e.what();
    status = kFailureStatus;
  }
  events_.add(clock_.now_ticks, "exit " + std::to_string(status));
  return status;
}

int runScript(const ScriptOptions& options) {
  namespace fs = std::filesystem;
  // Paths given on the command line are the caller's, not the game directory's.
  const auto absolute = [](const std::string& path) {
    return path.empty() || path == "-" ? path : utf8FromPath(fs::absolute(pathFromUtf8(path)));
  };
  const std::string keys_file = absolute(options.keys_file);
  const std::string screens_dir = absolute(options.screens_dir);
  const std::string events_file = absolute(options.events_file);
  const std::string wav_file = absolute(options.wav_file);

  std::string error;
  const auto keys_text = readKeysFile(keys_file, error);
  if (!keys_text) {
    std::cerr << "roulette-script: " << error << "\n";
    return kExitBadArguments;
  }
  const std::vector<Key> keys = parseKeysText(*keys_text, error);
  if (!error.empty()) {
    std::cerr << "roulette-script: " << error << "\n";
    return kExitBadArguments;
  }
  std::error_code not_entered;
  if (!options.dir.empty()) fs::current_path(pathFromUtf8(options.dir), not_entered);
  if (not_entered) {
    std::cerr << "roulette-script: cannot enter directory " << options.dir << "\n";
    return kExitBadArguments;
  }

  int status = 0;
  std::unique_ptr<ScriptSession> session;
  try {
    session = std::make_unique<ScriptSession>(
        ScriptRecording{screens_dir, !events_file.empty(), !wav_file.empty()});
  } catch (const std::exception& e) {
    // The snapshots' folder could not be made: an output that cannot be written.
    std::cerr << "roulette-script: " << e.what() << "\n";
    return kExitFatal;
  }
  for (const Key& key : keys) session->system().keyBuffer().push(key);
  session->game().riggedNumbers.assign(options.numbers.begin(), options.numbers.end());
  status = session->run(error);
  if (!error.empty()) std::cerr << error << "\n";

  // An output that could not be written whole is a failure of the run, whatever the game did.
  try {
    if (!events_file.empty()) writeEventsFile(pathFromUtf8(events_file), session->events());
    if (!wav_file.empty()) {
      const auto samples =
          renderTimeline(session->soundTimeline(), session->clock().now_ticks, kWavSampleRateHz);
      writeWavFile(pathFromUtf8(wav_file), samples, kWavSampleRateHz);
    }
  } catch (const std::runtime_error& e) {
    std::cerr << "roulette-script: " << e.what() << "\n";
    return kExitFatal;
  }
  return status;
}
