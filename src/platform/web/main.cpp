// The game in a browser page: the canvas, the page's keys and Web Audio, with the three picture
// files built in. Its waits give the thread back to the browser (Asyncify).
#include "platform/kit/program/game_assembly.h"
#include "platform/web/browser.h"
#include "platform/web/page_bridge.h"
#ifdef QUORVA_WEB_TEST_HOOKS
#include "platform/web/test_hooks.h"
#endif
#include "platform/web/web_host.h"
#include "platform/web/web_speaker_host.h"

int main() {
  ScreenServices screen;
  WebHost host(screen);
  WebSpeakerHost speaker(host, browser::audioSampleRateHz());
  const PageBridge bridge(host, speaker);
  GameSetup setup{.type_ahead_keys = RealTimeHost::kTypeAheadKeys};
#ifdef QUORVA_WEB_TEST_HOOKS
  setup.rigged_numbers = riggedNumbersFromPage();
  const int status = playGame(screen, host, speaker, setup, [](Game& game) {
    watchGameForTests(game.state);
    runGame(game);
  });
#else
  const int status = playGame(screen, host, speaker, setup);
#endif
  if (!host.failed()) browser::showGameEnded();
  return status;
}
