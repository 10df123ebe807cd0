// The game in a browser page: the canvas, the page's keys and Web Audio, with the three picture
// files built in. Its waits give the thread back to the browser (Asyncify).
#include <exception>
#include <string>

#include "game/game.h"
#include "platform/host/host_contract.h"
#include "platform/kit/program/winning_numbers.h"
#include "platform/process_exit.h"
#include "platform/web/browser.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_host.h"
#include "platform/web/web_speaker_host.h"

namespace {

// Keys waiting for the game; later ones queue in the host, so none is ever dropped.
constexpr std::size_t kTypeAheadKeys = 64;
constexpr std::string_view kNumbersParameter = "numbers=";

// The page's address may rig the winning numbers as roulette-script's --numbers does
// (?numbers=17,35), so that a browser test can compare the page with a scripted run.
std::vector<int> riggedNumbers(const std::string& query) {
  const std::size_t at = query.find(kNumbersParameter);
  if (at == std::string::npos || (at > 0 && query[at - 1] != '&')) return {};
  const std::size_t start = at + kNumbersParameter.size();
  std::string error;
  std::vector<int> numbers = parseNumbersList(
      std::string_view(query).substr(start, query.find('&', start) - start), error);
  return error.empty() ? numbers : std::vector<int>{};
}

}  // namespace

int main() {
  ScreenServices screen;
  WebHost host(screen);
  try {
    WebSpeakerHost speaker(host, browser::audioSampleRateHz());
    const PageBridge bridge(host, speaker);
    MusicPlayer music(speaker);
    SystemServices system(host, screen, music, kTypeAheadKeys);
    Game game(screen, system, music);
    const std::vector<int> numbers = riggedNumbers(browser::pageQuery());
    game.riggedNumbers.assign(numbers.begin(), numbers.end());
    runGame(game);
  } catch (const ProgramExit& exit) {
    browser::showGameEnded();
    return exit.status;
  } catch (const std::exception& e) {
    // A platform failure (FatalError: a picture file missing or broken) or any other failure.
    browser::showFatal(e.what());
    return 1;
  }
}
