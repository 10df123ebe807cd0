// The wheel spin animation and the ball.
#include "table/wheel_spin.h"

#include "game/game.h"
#include "table/picture_files.h"

namespace {

using namespace table_layout;

// floor(count * r) + first: a whole number from `first` to `last` for 0 <= r < 1.
int scaledFraction(double r, int first, int last) {
  // Halfway over 26 to 125, 100 * 0.5 gives 50, and adding 26 gives 76; r must stay below 1, or
  // the result passes `last`.
  return static_cast<int>(SystemServices::integerPart((last - first + 1) * r)) + first;
}

// The pixel is read from the screen as it stands, so the turned wheel must already be put there.
void drawFleck(Game& game) {
  const double r1 = game.system.randomFraction();
  const double r2 = game.system.randomFraction();
  const PixelPoint at = fleckPosition(r1, r2);
  if (fleckShows(game.screen.pixelColor(at.x, at.y), at))
    drawChip(game, at.x, at.y, kFleckCircles, kFleckColor);
}

// Draws again until the position suits the result's colour: with "B", a drawn 5 is thrown away and
// the loop goes round.
int placeBall(Game& game) {
  for (;;) {
    game.system.reseedFromClock();
    const int position = ballPositionFromFraction(game.system.randomFraction());
    if (ballPositionAllowed(game.state.traits.color, position)) return position;
  }
}

}  // namespace

PixelPoint fleckPosition(double r1, double r2) {
  return {scaledFraction(r1, kFleckArea.left, kFleckArea.right),
          scaledFraction(r2, kFleckArea.top, kFleckArea.bottom)};
}

bool fleckShows(int pixel_color, PixelPoint at) {
  return pixel_color != 0 || kHubRect.contains(at);
}

int ballPositionFromFraction(double r) {
  return scaledFraction(r, 1, kBallPositionCount);
}

// The position must be 1 to 7, since it is used as an index after taking 1 off.
bool ballPositionAllowed(std::string_view color, int position) {
  const PocketColor pocket = kBallRestPositions[static_cast<std::size_t>(position - 1)].used_for;
  if (color == "R") return pocket == PocketColor::Red;
  if (color == "B") return pocket == PocketColor::Black;
  return true;
}

void spinWheel(Game& game) {
  for (int turn = 1; turn <= game.state.spinTurns; ++turn) {
    putGamePicture(game, GamePicture::WheelTurned, PutMode::Copy);
    drawFleck(game);
    drawFleck(game);
    putGamePicture(game, GamePicture::WheelAtRest, PutMode::Copy);
  }
  // Rim and ball come after the last put, because each copied wheel picture would wipe them.
  drawWheelRim(game.screen);
  const PixelPoint ball = kBallRestPositions[static_cast<std::size_t>(placeBall(game) - 1)].at;
  drawChip(game, ball.x, ball.y, kBallCircles, kBallColor);
}
