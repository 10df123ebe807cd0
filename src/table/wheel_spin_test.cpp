// The rules of the wheel animation, and whole spins read back from the screen.
#include "table/wheel_spin.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "support/table_fixtures.h"

namespace {

using namespace table_layout;
using table_test::allPixels;

TEST(WheelRules, FleckPositionScalesTheFractionsOverTheFleckArea) {
  struct Case {
    double r1, r2;
    PixelPoint at;
  };
  for (const Case c : {Case{0.0, 0.0, {26, 6}}, Case{0.5, 0.5, {76, 50}},
                       Case{0.999999, 0.999999, {125, 93}}, Case{0.0099, 0.0114, {26, 7}}}) {
    SCOPED_TRACE(testing::Message() << c.r1 << ", " << c.r2);
    EXPECT_EQ(fleckPosition(c.r1, c.r2), c.at);
  }
}

TEST(WheelRules, FleckShowsOnColouredPixelsAndAnywhereInTheHub) {
  struct Case {
    int color;
    PixelPoint at;
    bool shows;
  };
  // The colour 0 cases walk the hub's edge: its corners (50, 25) and (100, 65) count as inside,
  // and one pixel further out in x or y does not.
  const std::vector<Case> cases = {
      {0, {30, 10}, false}, {1, {30, 10}, true},   {3, {30, 10}, true},  {0, {50, 25}, true},
      {0, {100, 65}, true}, {0, {75, 52}, true},   {0, {49, 25}, false}, {0, {101, 65}, false},
      {0, {50, 24}, false}, {0, {100, 66}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.color << " at " << c.at.x << "," << c.at.y);
    EXPECT_EQ(fleckShows(c.color, c.at), c.shows);
  }
}

TEST(WheelRules, BallPositionFromFractionAndTheColourRule) {
  EXPECT_EQ(ballPositionFromFraction(0.0), 1);
  // 7 * 0.1428 = 0.9996 still floors to 0, position 1; 7 * 0.1429 = 1.0003 is the first step to
  // position 2.
  EXPECT_EQ(ballPositionFromFraction(0.1428), 1);
  EXPECT_EQ(ballPositionFromFraction(0.1429), 2);
  EXPECT_EQ(ballPositionFromFraction(0.99999), 7);
  const std::array<bool, 7> red = {false, false, false, true, true, true, true};
  for (int b = 1; b <= kBallPositionCount; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(ballPositionAllowed("R", b), red[static_cast<std::size_t>(b - 1)]);
    // Each position serves exactly one colour, so the "B" answers are the "R" answers turned
    // round.
    EXPECT_EQ(ballPositionAllowed("B", b), !red[static_cast<std::size_t>(b - 1)]);
    EXPECT_TRUE(ballPositionAllowed("", b));
  }
}

// Takes a copy of the screen before every picture put.
class PutRecorder : public ScreenObserver {
 public:
  explicit PutRecorder(const ScreenServices& screen) : screen_(screen) {}
  void beforeOverwritingUnpresentedText() override {}
  // Place and frame are pushed together, so one index serves both lists. Entry i holds the screen
  // as it was before put i, which means that what the last put and later drawing leave is never
  // recorded.
  void beforePicturePut(int x, int y) override {
    at.push_back({x, y});
    frames.push_back(screen_.frame());
  }
  std::vector<PixelPoint> at;
  std::vector<std::array<std::uint8_t, ScreenServices::kWidth * ScreenServices::kHeight>> frames;

 private:
  // Held by reference so that each copy shows the screen at that moment; the screen must outlive
  // the recorder.
  const ScreenServices& screen_;
};

class SpinWheel : public ::testing::Test {
 protected:
  void SetUp() override {
    table_test::loadGamePictures(session_.game().state);
    at_rest_ =
        table_test::pictureAlone(kWheelOrigin.x, kWheelOrigin.y, session_.game().state.wheelImage1);
    // Copied before the rim is drawn below: frames taken during the turns have no rim yet, while
    // the finished spin has one.
    at_rest_plain_ = at_rest_;
    turned_ =
        table_test::pictureAlone(kWheelOrigin.x, kWheelOrigin.y, session_.game().state.wheelImage2);
    // The rim as the spin draws it, over the wheel at rest.
    for (int radius : kOuterRimRadii)
      at_rest_.drawCircle(kWheelCentre.x, kWheelCentre.y, radius, 2);
    at_rest_.drawCircle(kWheelCentre.x, kWheelCentre.y, kInnerRimRadius, 1);
  }
  ScreenServices& screen() { return session_.screen(); }
  void spin(int turns, const std::string& color) {
    session_.game().state.spinTurns = turns;
    session_.game().state.traits.color = color;
    const table_test::Outcome outcome = table_test::runOn(session_, spinWheel);
    // A failed assertion here leaves only this helper, and the calling test carries on.
    ASSERT_EQ(outcome.status, 0) << outcome.error;
  }
  // The position the ball rests at: the screen is the wheel at rest with its rim everywhere but
  // on one ball disc (radius 4 across, 3 down). 0 when that is not so.
  int ballPosition() {
    int found = 0;
    for (int b = 1; b <= kBallPositionCount; ++b) {
      const PixelPoint p = kBallRestPositions[static_cast<std::size_t>(b - 1)].at;
      // Both sides of the disc must have the ball's colour, and the wheel must not have it at the
      // right edge already, or its own pixels could pass for a ball. Discs 71 and 78 at height 15
      // overlap, but neither reaches the other's left probe: 78 covers x from 74, and 71 is probed
      // at 70.
      if (screen().pixelColor(p.x - 1, p.y) == kBallColor &&
          screen().pixelColor(p.x + 4, p.y) == kBallColor &&
          at_rest_.pixelColor(p.x + 4, p.y) != kBallColor)
        found = b;
    }
    if (found == 0) return 0;
    const PixelPoint ball = kBallRestPositions[static_cast<std::size_t>(found - 1)].at;
    const bool rest_is_wheel =
        allPixels(screen(), {0, 0, ScreenServices::kWidth - 1, ScreenServices::kHeight - 1},
                  [&](int x, int y, int color) {
                    // A pixel inside the disc may still show the wheel, as nested circles need not
                    // fill every pixel. The height is 3 because 4 * 213 / 256 is about 3.3.
                    if (std::abs(x - ball.x) <= kBallCircles && std::abs(y - ball.y) <= 3)
                      return color == kBallColor || color == at_rest_.pixelColor(x, y);
                    return color == at_rest_.pixelColor(x, y);
                  });
    return rest_is_wheel ? found : 0;
  }

  ScriptSession session_;
  ScreenServices at_rest_;
  ScreenServices at_rest_plain_;
  ScreenServices turned_;
};

TEST_F(SpinWheel, BallRestsOnAPositionOfTheResultsColour) {
  struct Case {
    std::string color;
    std::set<int> allowed;
  };
  const std::vector<Case> cases = {
      {"R", {4, 5, 6, 7}}, {"B", {1, 2, 3}}, {"", {1, 2, 3, 4, 5, 6, 7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("colour '" + c.color + "'");
    std::set<int> seen;
    // The sets must be equal, so every allowed position has to turn up at least once; that takes
    // many more spins than there are positions.
    for (int i = 0; i < 120; ++i) {
      spin(1, c.color);
      const int b = ballPosition();
      ASSERT_NE(b, 0) << "the screen is not the wheel, rim and one ball";
      seen.insert(b);
    }
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST_F(SpinWheel, EveryTurnPutsTheTurnedFrameThenTheFrameAtRest) {
  PutRecorder recorder(screen());
  {
    // The registration lives only for this block, so it covers the spin alone.
    const ScreenObserverRegistration registration(screen(), recorder);
    spin(10, "R");
  }
  // Ten turns of two pictures each; flecks, rim and ball add no puts.
  ASSERT_EQ(recorder.at.size(), 20u);
  for (const PixelPoint at : recorder.at) EXPECT_EQ(at, kWheelOrigin);
  const PixelRect area{kWheelOrigin.x, kWheelOrigin.y, kWheelBoxInside.right,
                       kWheelBoxInside.bottom};
  int fleck_pixels = 0;
  // Frame 0 is skipped because it shows the screen before any wheel picture was put.
  for (std::size_t put = 1; put < recorder.frames.size(); ++put) {
    SCOPED_TRACE(put);
    const auto& frame = recorder.frames[put];
    // Before putting the frame at rest, the turned frame shows with up to two flecks of colour 1
    // on it; before putting the next turned frame, the frame at rest shows untouched.
    const bool flecks_allowed = put % 2 == 1;
    // Put 1 is the first frame at rest, so frame 1 shows the turned wheel; frame 2 shows the wheel
    // at rest, and so on by turns.
    const ScreenServices& expected = flecks_allowed ? turned_ : at_rest_plain_;
    int differing = 0;
    for (int y = area.top; y <= area.bottom; ++y)
      for (int x = area.left; x <= area.right; ++x) {
        // The frame is stored row by row, so a pixel lies at y * width + x.
        const int shown = frame[static_cast<std::size_t>(y * ScreenServices::kWidth + x)];
        if (shown == expected.pixelColor(x, y)) continue;
        ++differing;
        EXPECT_TRUE(flecks_allowed && shown == kFleckColor) << x << "," << y;
      }
    // Two fleck discs of radius 3 cover at most 2 x 7 x 5 pixels.
    EXPECT_LE(differing, 70);
    fleck_pixels += differing;
  }
  // A single turn may show no fleck, when both land on colour 0 outside the hub, so only the sum
  // over all turns must be above zero.
  EXPECT_GT(fleck_pixels, 0);
}

TEST_F(SpinWheel, WithNoTurnsTheRimAndBallGoOverWhateverTheBoxHolds) {
  // Colour 3 stands in for whatever was there: if any wheel picture were put, the fill would be
  // copied over.
  screen().fillBox(kWheelBoxInside.left, kWheelBoxInside.top, kWheelBoxInside.right,
                   kWheelBoxInside.bottom, 3);
  spin(0, "B");
  EXPECT_EQ(screen().pixelColor(kWheelCentre.x, kWheelCentre.y), 3);
  // Probes straight right of the centre, where the squeeze does not shorten the radius: 53 is the
  // outermost ring and 50 the inner one.
  EXPECT_EQ(screen().pixelColor(kWheelCentre.x + 53, kWheelCentre.y), 2);
  EXPECT_EQ(screen().pixelColor(kWheelCentre.x + 50, kWheelCentre.y), 1);
  int balls = 0;
  // No ball disc covers the probe of another position, even for the close pair at 71 and 78
  // (probes 72 and 79), so one ball counts once.
  for (const BallRest& rest : kBallRestPositions)
    if (screen().pixelColor(rest.at.x + 1, rest.at.y) == kBallColor) {
      ++balls;
      EXPECT_EQ(rest.used_for, PocketColor::Black);
    }
  EXPECT_EQ(balls, 1);
}

}  // namespace
