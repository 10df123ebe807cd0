// Placeholder until the system services land.
#include "platform/system_services.h"

#include <cmath>

#include "platform/music_player.h"
#include "platform/process_exit.h"

SystemServices::SystemServices(SystemHost& host, ScreenServices& screen, MusicPlayer& music,
                               std::size_t key_buffer_capacity)
    : host_(host), screen_(screen), music_(music), keys_(key_buffer_capacity) {}
Key SystemServices::pollKey() {
  host_.pumpEvents(keys_);
  if (keys_.empty()) host_.waitForEvents(keys_);
  auto key = keys_.pop();
  if (!key) return {};
  host_.keyTaken(*key);
  return *key;
}
std::string SystemServices::readLine() { return {}; }
void SystemServices::reseedFromClock() { random_state_ = 1; }
double SystemServices::randomFraction() { return 0.5; }
double SystemServices::integerPart(double x) { return std::floor(x); }
double SystemServices::numericValue(std::string_view) { return 0; }
std::string SystemServices::numberText(Amount) { return {}; }
void SystemServices::pause(int counts) { host_.pause(counts); }
void SystemServices::exitProgram() {
  music_.stop();
  throw ProgramExit{0};
}
Key SystemServices::waitForKey() { return {}; }
