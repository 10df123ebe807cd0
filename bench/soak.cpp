// soak: a long random game on the headless host. A player made of random choices reads the
// screen to answer whatever the game asks, and after every round (and at every key the game
// waits for) the bankroll, stake and screen invariants are checked. Prints rounds, seconds,
// rounds per second and memory; exits 1 when an invariant breaks.
// Usage: soak [ROUNDS] [SEED]   (run in the directory that holds the picture files; an odd SEED
// plays with music on). The script host keeps no events, sound or snapshots here, so memory shows
// the game's own.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless/script_session.h"
#include "platform/kit/picture/screen_render.h"

namespace {

constexpr long kDefaultRounds = 100000;
constexpr std::uint64_t kDefaultSeed = 20261224;
constexpr int kReportEveryRounds = 10000;
// Memory is compared from the end of the warm-up (this share of the rounds) to the end.
constexpr long kWarmUpShare = 10;
constexpr long kAllowedGrowthKb = 1024;

// ---- The rules, written out again here so that the game's own tables are checked, not reused.

constexpr std::array<int, 18> kRedNumbers = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                             19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr Amount kSingleNumberOdds = 36;
constexpr Amount kEvenMoneyOdds = 2;
constexpr Amount kDozenOdds = 3;
constexpr int kLastSingleNumber = 36;

// Whether outside bet k (1 Black .. 10 Column3) wins on n (1..38).
bool outsideWins(int k, int n) {
  if (n < 1 || n > kLastSingleNumber) return false;
  const bool red = std::find(kRedNumbers.begin(), kRedNumbers.end(), n) != kRedNumbers.end();
  switch (static_cast<OutsideBet>(k)) {
    case OutsideBet::Black:
      return !red;
    case OutsideBet::Red:
      return red;
    case OutsideBet::Odd:
      return n % 2 == 1;
    case OutsideBet::Even:
      return n % 2 == 0;
    case OutsideBet::First12:
      return n <= 12;
    case OutsideBet::Second12:
      return n > 12 && n <= 24;
    case OutsideBet::Third12:
      return n > 24;
    case OutsideBet::Column1:
      return n % 3 == 1;
    case OutsideBet::Column2:
      return n % 3 == 2;
    case OutsideBet::Column3:
      return n % 3 == 0;
  }
  return false;
}

Amount outsideOdds(int k) {
  return k <= static_cast<int>(OutsideBet::Even) ? kEvenMoneyOdds : kDozenOdds;
}

// ---- The screen regions the game may write in once the table is drawn.

struct PixelRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
constexpr std::array<PixelRect, 3> kWritableRegions = {{
    {16, 112, 135, 183},  // message box text: rows 15 to 23, columns 3 to 17
    {12, 2, 138, 100},    // wheel box, frame included
    {140, 2, 298, 188},   // board box, the title box inside it
}};

std::vector<std::size_t> fixedPixels() {
  std::vector<std::size_t> fixed;
  for (int y = 0; y < ScreenServices::kHeight; ++y) {
    for (int x = 0; x < ScreenServices::kWidth; ++x) {
      const bool writable = std::any_of(
          kWritableRegions.begin(), kWritableRegions.end(),
          [&](const PixelRect& r) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; });
      if (!writable) fixed.push_back(static_cast<std::size_t>(y * ScreenServices::kWidth + x));
    }
  }
  return fixed;
}

// ---- Memory, from the kernel's own figures for this process.

long statusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// ---- The random player: answers what the screen asks.

struct Failure {
  std::string what;
};

class SoakPlayer {
 public:
  SoakPlayer(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

  // Called whenever the game waits for a key: checks the entry invariant, then types the answer.
  bool answer(KeyBuffer& keys) {
    const std::string grid = readTextGrid(game_.screen);
    const std::string box = messageBox(grid);
    if (!checkScreen()) return false;
    std::string typed;
    if (contains(grid, "Instructions")) {
      typed = "N";
    } else if (contains(grid, "Choose Color")) {
      typed = chance(3) ? "A" : "N";
    } else if (contains(grid, "(M)usic")) {
      typed = music_ ? "M" : "N";
    } else if (contains(box, "Let It Ride?")) {
      if (!expectTotal(0, "at Let It Ride")) return false;
      typed = chance(2) ? "Y" : "N";
    } else if (contains(box, "Your Broke")) {
      ++broke_restarts_;
      typed = "Y";
    } else if (contains(box, "Play Again?")) {
      typed = "Y";
    } else if (contains(box, "Try Again?")) {
      if (!expectTotal(pending_, "at Try Again")) return false;
      typed = chance(2) ? "Y" : "N";
      // A refused outside bet answered N withdraws the amount; a refused number answered N
      // goes on to the outside menu with it.
    } else if (contains(box, "You Made No Bet")) {
      if (!expectTotal(0, "at You Made No Bet")) return false;
      typed = "N";
    } else if (contains(box, "Another Bet?")) {
      if (!expectTotal(0, "at Another Bet")) return false;
      pending_ = 0;
      typed = chance(2) && bets_this_round_ < kMostBetsPerRound ? "Y" : "N";
    } else if (contains(box, "(F)=1st 12")) {
      if (!expectTotal(pending_, "at the outside menu")) return false;
      typed = outsideAnswer() + "\r";
    } else if (contains(box, "Inside")) {
      if (!expectTotal(pending_, "at the number prompt")) return false;
      typed = numberAnswer() + "\r";
    } else if (contains(box, "Your Bet?")) {
      if (!expectTotal(0, "at Your Bet")) return false;
      typed = amountAnswer() + "\r";
    } else {
      failure_ = {"no known question on the screen:\n" + grid};
      return false;
    }
    for (const char c : typed) keys.push(keys::ordinary(c));
    return true;
  }

  void setMusic(bool on) { music_ = on; }
  void newRound() { bets_this_round_ = 0; }
  long brokeRestarts() const { return broke_restarts_; }
  const Failure& failure() const { return failure_; }
  void fail(std::string what) { failure_ = {std::move(what)}; }
  bool failed() const { return !failure_.what.empty(); }

  // Called once the table stands after the start: what lies outside the writable regions.
  void takeReferenceScreen() {
    fixed_ = fixedPixels();
    reference_ = game_.screen.frame();
    have_reference_ = true;
  }
  bool checkScreen() {
    if (!have_reference_) return true;
    const auto& frame = game_.screen.frame();
    for (const std::size_t i : fixed_) {
      if (frame[i] != reference_[i]) {
        failure_ = {"pixel (" + std::to_string(i % ScreenServices::kWidth) + ", " +
                    std::to_string(i / ScreenServices::kWidth) +
                    ") outside the game's regions changed:\n" + readTextGrid(game_.screen)};
        return false;
      }
    }
    return true;
  }

 private:
  static constexpr int kMostBetsPerRound = 6;
  static constexpr int kMessageFirstRow = 15;
  static constexpr int kMessageLastRow = 23;
  static constexpr int kMessageFirstColumn = 3;
  static constexpr int kMessageWidth = 15;

  static bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  // The message box's text area, row by row.
  static std::string messageBox(const std::string& grid) {
    std::string box;
    std::istringstream lines(grid);
    std::string line;
    for (int row = 1; std::getline(lines, line); ++row) {
      if (row < kMessageFirstRow || row > kMessageLastRow) continue;
      box += line.substr(kMessageFirstColumn - 1, kMessageWidth) + "\n";
    }
    return box;
  }

  bool chance(int one_in) { return std::uniform_int_distribution<int>(1, one_in)(random_) == 1; }
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // During entry the round total is the recorded stakes plus the amount being placed.
  bool expectTotal(Amount current, const char* where) {
    const GameState& s = game_.state;
    const Amount stakes =
        std::accumulate(s.insideBets.begin() + 1, s.insideBets.end(), Amount{0}) +
        std::accumulate(s.outsideBets.begin() + 1, s.outsideBets.end(), Amount{0});
    if (s.insideBets[0] != 0 || s.outsideBets[0] != 0) {
      failure_ = {std::string("a stake under index 0 ") + where};
      return false;
    }
    if (s.totalBet != stakes + current) {
      failure_ = {std::string("totalBet ") + std::to_string(s.totalBet) + " but stakes " +
                  std::to_string(stakes) + " and amount " + std::to_string(current) + " " + where};
      return false;
    }
    return true;
  }

  std::string amountAnswer() {
    const GameState& s = game_.state;
    const Amount room = s.money - s.totalBet;
    pending_ = 0;
    switch (pick(1, 20)) {
      case 1:
        return "";  // refused
      case 2:
        return "-5";  // refused
      case 3:
        return "abc";  // worth 0
      case 4:          // more than is left: "Too Much" (or refused when above the bankroll)
        return std::to_string(room + pick(1, 100));
      case 5:  // everything that is left
        pending_ = room;
        break;
      default:
        pending_ = std::max<Amount>(1, std::min<Amount>(room, pick(1, 50)));
        break;
    }
    ++bets_this_round_;
    return std::to_string(pending_);
  }

  std::string numberAnswer() {
    switch (pick(1, 12)) {
      case 1:
        return "";  // the outside menu
      case 2:
        return "0";
      case 3:
        return "00";
      case 4:
        return "37";  // asked again
      case 5:
        return std::string(1, "BROEFST"[pick(0, 6)]);
      default:
        return std::to_string(pick(1, kLastSingleNumber));
    }
  }

  std::string outsideAnswer() {
    static const std::array<std::string, 12> kCodes = {"B", "r",  "O",  "e",  "F", "s",
                                                       "T", "C1", "c2", "C3", "x", ""};
    const std::string& code = kCodes[static_cast<std::size_t>(pick(0, kCodes.size() - 1))];
    if (code.empty()) pending_ = 0;  // abandoned: the amount is withdrawn
    return code;
  }

  Game& game_;
  std::mt19937_64 random_;
  bool music_ = false;
  Amount pending_ = 0;
  int bets_this_round_ = 0;
  long broke_restarts_ = 0;
  Failure failure_;
  std::vector<std::size_t> fixed_;
  std::array<std::uint8_t, ScreenServices::kWidth * ScreenServices::kHeight> reference_{};
  bool have_reference_ = false;
};

// ---- The invariants of a finished round.

struct Books {
  Amount start = kStartingMoney;  // the bankroll the current stretch began with
  Amount winnings = 0;            // since then
  Amount stakes = 0;
};

std::string checkRound(const GameState& s, Amount money_before, Books& books, bool& broke) {
  // The stakes that won are kept for Let It Ride: they must be exactly the winners, and their
  // payout the round's winnings.
  Amount expected = 0;
  for (int i = 1; i <= kInsideCount; ++i) {
    if (s.rideInsideBets[static_cast<std::size_t>(i)] != 0 && i != s.winningNumber)
      return "a Let It Ride stake on " + std::to_string(i) + " which did not win";
    expected += kSingleNumberOdds * s.rideInsideBets[static_cast<std::size_t>(i)];
  }
  for (int k = 1; k <= kOutsideCount; ++k) {
    const Amount stake = s.rideOutsideBets[static_cast<std::size_t>(k)];
    if (stake != 0 && !outsideWins(k, s.winningNumber))
      return "a Let It Ride stake on outside bet " + std::to_string(k) + " which did not win";
    expected += outsideOdds(k) * stake;
  }
  if (s.winnings != expected)
    return "winnings " + std::to_string(s.winnings) + " but the winning stakes pay " +
           std::to_string(expected);
  if (s.insideBets[0] != 0 || s.outsideBets[0] != 0 || s.rideInsideBets[0] != 0 ||
      s.rideOutsideBets[0] != 0)
    return "a stake under index 0";
  if (s.winningNumber < 1 || s.winningNumber > kInsideCount)
    return "winning number " + std::to_string(s.winningNumber);
  if (s.totalBet <= 0) return "a round spun with a total of " + std::to_string(s.totalBet);

  books.winnings += s.winnings;
  books.stakes += s.totalBet;
  const Amount settled = money_before - s.totalBet + s.winnings;
  broke = settled <= 0;
  if (broke) {
    if (s.money != kStartingMoney) return "a broke restart with " + std::to_string(s.money);
    books = Books{};
    return {};
  }
  if (s.money != books.start + books.winnings - books.stakes)
    return "bankroll " + std::to_string(s.money) + " but start " + std::to_string(books.start) +
           " + winnings " + std::to_string(books.winnings) + " - stakes " +
           std::to_string(books.stakes);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const long rounds = !args.empty() ? std::atol(args[0].c_str()) : kDefaultRounds;
  const std::uint64_t seed = args.size() > 1 ? std::stoull(args[1]) : kDefaultSeed;
  if (rounds <= 0) {
    std::cerr << "usage: soak [ROUNDS] [SEED]\n";
    return 2;
  }

  ScriptSession session(ScriptRecording{{}, false, false});
  Game& game = session.game();

  SoakPlayer player(game, seed);
  const bool music = seed % 2 == 1;
  player.setMusic(music);
  const auto refill = [&](KeyBuffer& keys) { return player.answer(keys); };
  session.systemHost().setKeyRefill(refill);

  long played = 0;
  long peak_start_kb = 0;
  long rss_start_kb = 0;
  long rss_warm_kb = 0;
  const long warm_up_rounds = std::max(1L, rounds / kWarmUpShare);
  const auto body = [&](Game& g) {
    startGame(g);
    player.takeReferenceScreen();
    peak_start_kb = statusKilobytes("VmHWM");
    rss_start_kb = statusKilobytes("VmRSS");
    Books books;
    while (played < rounds) {
      const Amount money_before = g.state.money;
      player.newRound();
      playRound(g);
      ++played;
      bool broke = false;
      const std::string problem = checkRound(g.state, money_before, books, broke);
      if (!problem.empty()) {
        player.fail("round " + std::to_string(played) + ": " + problem);
        return;
      }
      if (!player.checkScreen()) return;
      if (played == warm_up_rounds) rss_warm_kb = statusKilobytes("VmRSS");
      if (played % kReportEveryRounds == 0)
        std::cerr << "soak: " << played << " rounds, " << statusKilobytes("VmRSS") << " kB\n";
    }
  };
  const auto started = std::chrono::steady_clock::now();
  std::string error;
  const int status = session.run(error, body);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const long rss_end_kb = statusKilobytes("VmRSS");
  const long growth_kb = rss_end_kb - rss_warm_kb;

  std::printf("rounds played      %ld\n", played);
  std::printf("broke restarts     %ld\n", player.brokeRestarts());
  std::printf("music              %s\n", music ? "on" : "off");
  std::printf("seconds            %.2f\n", seconds);
  std::printf("rounds per second  %.0f\n",
              seconds > 0 ? static_cast<double>(played) / seconds : 0.0);
  std::printf("memory at start    %ld kB resident, %ld kB peak\n", rss_start_kb, peak_start_kb);
  std::printf("memory at end      %ld kB resident, %ld kB peak\n", rss_end_kb,
              statusKilobytes("VmHWM"));
  std::printf("growth after %ld rounds of warm-up: %ld kB\n", warm_up_rounds, growth_kb);
  if (player.failed()) {
    std::printf("INVARIANT BROKEN   %s\n", player.failure().what.c_str());
    return 1;
  }
  if (status != 0 || played < rounds) {
    std::printf("RUN ENDED EARLY    status %d %s\n", status, error.c_str());
    return 1;
  }
  if (growth_kb > kAllowedGrowthKb) {
    std::printf("MEMORY GREW        by %ld kB, more than %ld kB\n", growth_kb, kAllowedGrowthKb);
    return 1;
  }
  return 0;
}
