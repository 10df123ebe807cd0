// A headless game for the betting tests: keys typed into the buffer, one betting step run on the
// game state, the message box read back as text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "platform/headless/key_names.h"
#include "platform/headless/script_session.h"
#include "platform/kit/picture/screen_render.h"
#include "support/text_grid.h"

class BettingSession {
 public:
  BettingSession() { state().money = kStartingMoney; }

  GameState& state() { return session_.game().state; }
  MusicPlayer& music() { return session_.game().music; }
  ScreenServices& screenServices() { return session_.screen(); }

  // Keys in the keys-file syntax: a line feed is Enter, <Name> a key by name.
  void type(std::string_view keys) {
    std::string error;
    for (const Key& key : parseKeysText(keys, error)) session_.system().keyBuffer().push(key);
    ASSERT_TRUE(error.empty()) << error;
  }

  // Runs `step` until it returns (true) or waits for a key that was never typed (false).
  bool run(const std::function<void(Game&)>& step) {
    std::string error;
    const int status = session_.run(error, step);
    return status == 0 && error.empty();
  }

  // Every tone, rest and silence handed to the speaker so far.
  const std::vector<ScheduledTone>& tones() const { return session_.soundTimeline(); }

  std::string screen() { return readTextGrid(session_.screen()); }
  // Columns first..last (from 1) of text row `row`.
  std::string cells(int row, int first, int last) {
    return text_grid::cells(screen(), row, first, last);
  }

 private:
  ScriptSession session_;
};
