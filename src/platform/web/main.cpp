// The game in a browser page: the canvas, the page's keys and Web Audio, with the three picture
// files built in. Its waits give the thread back to the browser (Asyncify).
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/program/game_assembly.h"
#include "platform/kit/program/winning_numbers.h"
#include "platform/web/browser.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_host.h"
#include "platform/web/web_speaker_host.h"

namespace {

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
  WebSpeakerHost speaker(host, browser::audioSampleRateHz());
  const PageBridge bridge(host, speaker);
  const int status = playGame(screen, host, speaker,
                              {.type_ahead_keys = RealTimeHost::kTypeAheadKeys,
                               .rigged_numbers = riggedNumbers(browser::pageQuery())});
  if (!host.failed()) browser::showGameEnded();
  return status;
}
