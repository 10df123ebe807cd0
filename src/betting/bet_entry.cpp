// Bet entry in the message box: a loop over the states of the dialogue, one function per state.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "betting/amount_rules.h"
#include "betting/bet_choice.h"
#include "betting/dialogue.h"
#include "game/game.h"
#include "game/game_tunes.h"

namespace {

// Entry is a state machine: takeBets keeps calling step, which runs the function of the current
// state and gets the next state back. An accepted amount goes from AskAmount to AskNumber, and
// from there to a stake directly or by way of the outside states. A taken place leads to one of
// the Refuse states, a recorded or abandoned bet to ShowTotals. AskAnother then starts over or
// finishes, and AskQuit steps in when a No would leave the round without a bet.
enum class EntryState {
  AskAmount,
  AskNumber,
  AskOutside,
  PlaceOutside,
  RefuseNumber,
  RefuseOutside,
  ShowTotals,
  AskAnother,
  AskQuit,
  End,
};

constexpr TextAt kYourBet{15, 6, "Your Bet?"};
constexpr CellAt kAmountEntry{17, 8};
constexpr TextAt kTooMuch{19, 5, "Too Much"};
constexpr int kTooMuchFirstRow = 18;
constexpr int kTooMuchLastRow = 19;

constexpr std::array<TextAt, 5> kNumberPrompt = {{
    {15, 7, "Inside"},
    {16, 6, "1 - 36"},
    {17, 6, "0 or 00"},
    {22, 3, "Just ENTER for"},
    {23, 3, " Outside Bet"},
}};
// Clearing for the number prompt stops at this row; rows 22 and 23 are simply written over by the
// last two prompt lines.
constexpr int kNumberPromptLastRow = 19;
constexpr CellAt kNumberEntry{19, 6};

constexpr std::array<TextAt, 6> kOutsideMenu = {{
    {15, 3, "    Outside"},
    {16, 3, " B - R - O - E"},
    {17, 3, "(F)=1st 12"},
    {18, 3, "(S)=2nd (T)=3rd"},
    {19, 3, "(C1)=1st col"},
    {20, 3, "(C2)2nd/(C3)3rd"},
}};
constexpr CellAt kOutsideEntry{22, 6};

constexpr int kFlickerTimes = 15;
constexpr int kRefusalFirstRow = 22;
constexpr int kRefusalLastRow = 23;
constexpr std::array<TextAt, 2> kAlreadyBetNumber = {{
    {22, 4, "You've Already"},
    {23, 3, "Bet That Number"},
}};
constexpr std::array<TextAt, 2> kAlreadyBetOutside = {{
    {22, 4, "You've Already"},
    {23, 3, "  Bet On That"},
}};
// This goes on the same two rows as the refusal words but is shorter, so it relies on flicker
// having left them blank.
constexpr std::array<TextAt, 2> kTryAgain = {{
    {22, 5, "Try Again?"},
    {23, 7, "(Y/N)"},
}};

constexpr TextAt kBetLabel{23, 4, "Bet ="};
constexpr CellAt kBetField{23, 10};
constexpr TextAt kLeftLabel{22, 3, "Left ="};
constexpr CellAt kLeftField{22, 10};
// The dollar sign floats up to the first digit in a field of five cells: 10 prints as two blanks
// and "$10", 200 as one blank and "$200".
constexpr std::string_view kTotalsFormat = "$$###";

constexpr std::array<TextAt, 2> kAnotherBet = {{
    {15, 4, "Another Bet?"},
    {16, 7, "(Y/N)"},
}};

constexpr std::array<TextAt, 4> kQuitQuestion = {{
    {15, 3, "You Made No Bet"},
    {17, 3, "  Do You Want"},
    {18, 3, "   To Quit?"},
    {23, 3, "     (Y/N)"},
}};

// The dialogue's own state beside GameState: the amount of the bet being placed, counted in
// totalBet from the amount check until it is recorded as a stake or withdrawn.
struct Entry {
  Game& game;
  Amount current_amount = 0;
};

// Takes the current amount back out of the round total: the bet is abandoned.
void withdrawCurrentAmount(Entry& entry) {
  // The subtraction has to come before the reset. With 10 staked and 5 pending the total goes from
  // 15 back to 10; a second call would subtract 0.
  entry.game.state.totalBet -= entry.current_amount;
  entry.current_amount = 0;
}

// The refusal words flash without any pause and end blank.
void flicker(Game& game, std::span<const TextAt> texts) {
  for (int time = 0; time < kFlickerTimes; ++time) {
    writeAll(game, texts);
    clearMessageBox(game, kRefusalFirstRow, kRefusalLastRow);
  }
}

// The amount is settled before its place is known. On acceptance it is both pending in the entry
// and counted in totalBet, so whichever state follows must record it as a stake or withdraw it.
EntryState askAmount(Entry& entry) {
  Game& game = entry.game;
  GameState& state = game.state;
  writeAt(game, kYourBet);
  const std::string text = readLineAt(game, kAmountEntry);
  // The check gets the amounts already bet as well as the bankroll: with 150 of 200 staked, 60 is
  // too much and 50 is accepted.
  const AmountCheck check =
      checkAmount(text, SystemServices::numericValue(text), state.money, state.totalBet);
  switch (check.verdict) {
    case AmountVerdict::Refused:
      clearWholeMessageBox(game);
      return EntryState::AskAmount;
    // Text such as "abc" ends here. It leads to "Another Bet?" instead of a new amount prompt,
    // which gives the player a way out without betting.
    case AmountVerdict::NothingStaked:
      clearWholeMessageBox(game);
      return EntryState::AskAnother;
    case AmountVerdict::TooMuch:
      writeAt(game, kTooMuch);
      // The five rests play whatever the music choice: with music off they hold the game while
      // "Too Much" is on the screen.
      game.music.playMusic(game_tunes::kTooMuchRests);
      clearMessageBox(game, kTooMuchFirstRow, kTooMuchLastRow);
      return EntryState::AskAmount;
    case AmountVerdict::Accepted:
      break;
  }
  entry.current_amount = check.amount;
  state.totalBet += check.amount;
  return EntryState::AskNumber;
}

EntryState askNumber(Entry& entry) {
  Game& game = entry.game;
  GameState& state = game.state;
  clearMessageBox(game, kMessageBoxFirstRow, kNumberPromptLastRow);
  writeAll(game, kNumberPrompt);
  // The entry is kept in the game state, not in a local, because drawInsideMarker takes the number
  // to mark from numberEntry.
  state.numberEntry = readLineAt(game, kNumberEntry);
  const NumberChoice choice =
      classifyNumberEntry(state.numberEntry, SystemServices::numericValue(state.numberEntry));
  switch (choice.kind) {
    case NumberChoiceKind::Outside:
      return EntryState::AskOutside;
    case NumberChoiceKind::OutsideBet:
      // placeOutside reads its code from outsideEntry, so a code typed at this prompt has to be
      // moved there first.
      state.outsideEntry = state.numberEntry;
      state.numberEntry.clear();
      return EntryState::PlaceOutside;
    case NumberChoiceKind::Invalid:
      clearMessageBox(game, kNumberEntry.row, kNumberEntry.row);
      return EntryState::AskNumber;
    case NumberChoiceKind::Number:
      break;
  }
  Amount& stake = state.insideBets[static_cast<std::size_t>(choice.inside_index)];
  // A place counts as taken only with a stake above 0. An accepted amount of 0 therefore leaves
  // its number free, and a later 5 on it is recorded normally. On a refusal the amount stays
  // pending.
  if (stake > 0) return EntryState::RefuseNumber;
  stake = entry.current_amount;
  // From here on the amount belongs to the table. Left pending, it could be taken out of totalBet
  // by a later withdrawal although the stake still stands.
  entry.current_amount = 0;
  clearWholeMessageBox(game);
  drawInsideMarker(game);
  return EntryState::ShowTotals;
}

// Asks for an outside code until one is recognised; any other text redraws the menu. Enter alone
// gives the bet up, so the amount must leave totalBet before the totals are shown.
EntryState askOutside(Entry& entry) {
  Game& game = entry.game;
  GameState& state = game.state;
  clearWholeMessageBox(game);
  writeAll(game, kOutsideMenu);
  state.outsideEntry = readLineAt(game, kOutsideEntry);
  if (state.outsideEntry.empty()) {
    withdrawCurrentAmount(entry);
    return EntryState::ShowTotals;
  }
  if (outsideBetForCode(state.outsideEntry)) return EntryState::PlaceOutside;
  return EntryState::AskOutside;
}

// Reached from the outside menu and from the number prompt, both of which leave the code in
// outsideEntry. The enumerator's value serves as the index into outsideBets and as the number of
// the marker.
EntryState placeOutside(Entry& entry) {
  Game& game = entry.game;
  GameState& state = game.state;
  // Only a recognised code leads here.
  const int index = static_cast<int>(outsideBetForCode(state.outsideEntry).value());
  Amount& stake = state.outsideBets[static_cast<std::size_t>(index)];
  if (stake > 0) return EntryState::RefuseOutside;
  stake = entry.current_amount;
  entry.current_amount = 0;
  drawOutsideMarker(game, index);
  return EntryState::ShowTotals;
}

EntryState refuseNumber(Entry& entry) {
  Game& game = entry.game;
  flicker(game, kAlreadyBetNumber);
  game.state.numberEntry.clear();
  writeAll(game, kTryAgain);
  // Either way the amount stays counted: the player places it elsewhere.
  if (askYesNo(game)) {
    // askNumber clears no further than row 19, so the question on rows 22 and 23 is removed here.
    clearMessageBox(game, kRefusalFirstRow, kRefusalLastRow);
    return EntryState::AskNumber;
  }
  return EntryState::AskOutside;
}

// Unlike refuseNumber, a No here abandons the bet. With 10 on Red and a refused 5, the total drops
// from 15 to 10 and entry ends without another question.
EntryState refuseOutside(Entry& entry) {
  Game& game = entry.game;
  GameState& state = game.state;
  flicker(game, kAlreadyBetOutside);
  writeAll(game, kTryAgain);
  if (askYesNo(game)) {
    clearWholeMessageBox(game);
    state.outsideEntry.clear();
    state.numberEntry.clear();
    return EntryState::AskNumber;
  }
  withdrawCurrentAmount(entry);
  return state.totalBet == 0 ? EntryState::AskQuit : EntryState::End;
}

EntryState showTotals(Entry& entry) {
  Game& game = entry.game;
  const GameState& state = game.state;
  clearWholeMessageBox(game);
  writeAt(game, kBetLabel);
  game.screen.setTextPosition(kBetField.row, kBetField.column);
  game.screen.printNumberField(kTotalsFormat, state.totalBet);
  // The bankroll as the round began: stakes come off it only at the settlement.
  writeAt(game, kLeftLabel);
  game.screen.setTextPosition(kLeftField.row, kLeftField.column);
  game.screen.printNumberField(kTotalsFormat, state.money);
  // Another bet is offered only while some of the bankroll is unstaked: 200 bet out of 200 ends
  // entry at once.
  return state.money > state.totalBet ? EntryState::AskAnother : EntryState::End;
}

// Nothing is cleared before the question, so the totals on rows 22 and 23 stay readable beside it.
// A Yes wipes both before the amount prompt.
EntryState askAnother(Entry& entry) {
  Game& game = entry.game;
  writeAll(game, kAnotherBet);
  if (askYesNo(game)) {
    clearWholeMessageBox(game);
    return EntryState::AskAmount;
  }
  return game.state.totalBet == 0 ? EntryState::AskQuit : EntryState::End;
}

// Asked when the player declines to go on with nothing staked. A No leads back to the amount
// prompt, not to the end of entry.
EntryState askQuit(Entry& entry) {
  Game& game = entry.game;
  clearWholeMessageBox(game);
  writeAll(game, kQuitQuestion);
  if (askYesNo(game)) endGame(game);
  clearWholeMessageBox(game);
  return EntryState::AskAmount;
}

// Runs one state and returns its successor. The switch names every state and has no default, so
// compilers that warn about unhandled enumerators can point out a new state that was not added
// here.
EntryState step(Entry& entry, EntryState state) {
  switch (state) {
    case EntryState::AskAmount:
      return askAmount(entry);
    case EntryState::AskNumber:
      return askNumber(entry);
    case EntryState::AskOutside:
      return askOutside(entry);
    case EntryState::PlaceOutside:
      return placeOutside(entry);
    case EntryState::RefuseNumber:
      return refuseNumber(entry);
    case EntryState::RefuseOutside:
      return refuseOutside(entry);
    case EntryState::ShowTotals:
      return showTotals(entry);
    case EntryState::AskAnother:
      return askAnother(entry);
    case EntryState::AskQuit:
      return askQuit(entry);
    case EntryState::End:
      break;
  }
  return EntryState::End;
}

}  // namespace

void takeBets(Game& game) {
  GameState& state = game.state;
  state.insideBets.fill(0);
  state.outsideBets.fill(0);
  clearWholeMessageBox(game);
  state.totalBet = 0;

  // The stakes and the total must be reset before this call: a carry writes its stakes into the
  // same arrays and adds their sum to totalBet, so a leftover total would be counted in.
  offerLetItRide(game);

  EntryState current = EntryState::AskAmount;
  if (state.ride == "Y") {
    // The carried stakes are on the table already: straight to "Another Bet?".
    state.ride.clear();
    current = EntryState::AskAnother;
  }
  // The pending amount starts at 0 even after a carry, since carried stakes are already recorded
  // and counted.
  Entry entry{game};
  while (current != EntryState::End) current = step(entry, current);
  clearWholeMessageBox(game);
}
