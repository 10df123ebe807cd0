// The page's side of the web host, reached through the JavaScript of the page (page.js): the
// picture on the canvas, the one wait of the game, the screen reader's region, the end screens
// and the state of Web Audio. Only this file's implementation knows emscripten.
#pragma once

#include <cstdint>
#include <string>

namespace browser {

// Shows a picture of `width` x `height` RGBA pixels, scaled into the page's 4:3 area, with the line
// entry's block cursor blinking over its cell (row and column from 1, 0 for none) in the colour
// 0xRRGGBB.
void showFrame(const std::uint8_t* rgba, int width, int height, int cursor_row, int cursor_column,
               int cursor_rgb);
// The length of each phase of that cursor's blink.
void setCursorBlinkPhase(int phase_ms);
// Gives the browser the thread until a key press arrives or `timeout_ms` have passed (with
// kUntilKey, until a key press: the page then runs no timer); the page tells its tests whether
// the game is waiting for a key meanwhile.
inline constexpr double kUntilKey = -1;
void waitForEvent(double timeout_ms, bool waiting_for_key);
// What the screen reader reads out: the region is changed only when the text is.
void announce(const std::string& text);
// A key the page handed over was taken by the game.
void keyTaken();
// The game is over: the page says so and offers to play again. A failure: the page shows why.
void showGameEnded();
void showFatal(const std::string& message);

// The sample rate of the page's audio output, and whether it is playing (it starts only after the
// player's first key or tap, and rests while nothing sounds).
int audioSampleRateHz();
bool audioRunning();

// Whether the page can be seen (not a tab in the background or a minimised window).
bool pageVisible();
// A tone was queued: the page wakes its audio output if it rests.
void audioWanted();

}  // namespace browser
