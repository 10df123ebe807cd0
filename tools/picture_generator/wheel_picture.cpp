// Draws a wheel frame pixel by pixel from polar coordinates about the wheel centre, the vertical
// distances stretched back by 256/213 so that the wheel comes out round on a 4:3 screen.
#include "wheel_picture.h"

#include <cmath>
#include <numbers>

#include "platform/screen_services.h"

namespace wheel_picture {
namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr double kPocketAngle = kFullTurn / kPocketCount;

// Radii (in pixels across) of the wheel's rings, outermost first.
constexpr double kOuterEdge = 53.5;
constexpr double kRimInside = 50.5;
constexpr double kRimLine = 49.5;
constexpr double kPocketFloor = 37.0;
constexpr double kConeEdge = 35.5;
constexpr double kHubEdge = 12.0;
constexpr double kKnobEdge = 10.5;
constexpr double kCentreDot = 2.5;

constexpr double kSeparatorHalfWidth = 0.5;
constexpr double kSpokeHalfWidth = 0.75;
constexpr double kArmHalfWidth = 1.0;
constexpr int kSpokeCount = 8;
constexpr int kArmCount = 4;

constexpr int kRimColor = 2;
constexpr int kRimLineColor = 1;
constexpr int kConeColor = 1;
constexpr int kSpokeColor = 3;
constexpr int kHubEdgeColor = 0;
constexpr int kKnobColor = 3;
constexpr int kArmColor = 2;

struct Polar {
  double radius = 0;
  double angle = 0;  // clockwise from the top, 0 .. 2 pi
  double across = 0;
  double down = 0;
};

Polar polarOf(int x, int y) {
  const double across = x - table_layout::kWheelCentre.x;
  const double down = static_cast<double>(y - table_layout::kWheelCentre.y) *
                      table_layout::kSqueezeDenominator / table_layout::kSqueezeNumerator;
  double angle = std::atan2(across, -down);
  if (angle < 0) angle += kFullTurn;
  return {std::hypot(across, down), angle, across, down};
}

double wrapped(double angle) {
  const double a = std::fmod(angle, kFullTurn);
  return a < 0 ? a + kFullTurn : a;
}

// Distance of a point from the ray out of the centre at `angle` (clockwise from the top).
double distanceFromRay(const Polar& p, double angle) {
  const double dir_x = std::sin(angle);
  const double dir_y = -std::cos(angle);
  const double along = p.across * dir_x + p.down * dir_y;
  if (along < 0) return p.radius;
  return std::abs(p.across * dir_y - p.down * dir_x);
}

bool onAnyRay(const Polar& p, double first_angle, int count, double half_width) {
  for (int i = 0; i < count; ++i)
    if (distanceFromRay(p, first_angle + kFullTurn * i / count) < half_width) return true;
  return false;
}

int pocketRingColor(const Polar& p, double turn) {
  const double in_pockets = wrapped(p.angle - turn) / kPocketAngle;
  const int pocket = static_cast<int>(in_pockets) % kPocketCount;
  const double from_edge =
      std::min(in_pockets - std::floor(in_pockets), std::ceil(in_pockets) - in_pockets) *
      kPocketAngle * p.radius;
  if (from_edge < kSeparatorHalfWidth) return kSeparatorColor;
  return pocketColor(pocket);
}

int wheelColor(const Polar& p, double turn) {
  if (p.radius > kOuterEdge) return kBoxColor;
  if (p.radius > kRimInside) return kRimColor;
  if (p.radius > kRimLine) return kRimLineColor;
  if (p.radius > kPocketFloor) return pocketRingColor(p, turn);
  if (p.radius > kConeEdge) return kGapColor;
  if (p.radius > kHubEdge)
    return onAnyRay(p, turn, kSpokeCount, kSpokeHalfWidth) ? kSpokeColor : kConeColor;
  if (p.radius > kKnobEdge) return kHubEdgeColor;
  if (p.radius <= kCentreDot) return kArmColor;
  return onAnyRay(p, turn, kArmCount, kArmHalfWidth) ? kArmColor : kKnobColor;
}

// The rim exactly as the spin draws it, so that the picture and the drawn rim agree.
void drawRimCircles(PictureCanvas& canvas) {
  ScreenServices screen;
  screen.setGraphicsMode();
  table_layout::drawWheelRim(screen);
  for (int y = kArea.top; y <= kArea.bottom; ++y)
    for (int x = kArea.left; x <= kArea.right; ++x)
      if (const int color = screen.pixelColor(x, y); color > 0) canvas.set(x, y, color);
}

}  // namespace

int pocketColor(int pocket) {
  if (pocket == kFirstGreenPocket || pocket == kSecondGreenPocket) return kGreenPocketColor;
  // Counting only the red and black pockets, they alternate from a red one.
  const int coloured_before = pocket - 1 - (pocket > kSecondGreenPocket ? 1 : 0);
  return coloured_before % 2 == 0 ? kRedPocketColor : kBlackPocketColor;
}

PictureCanvas drawWheelFrame(double turn_pockets) {
  PictureCanvas canvas(kArea, kBoxColor);
  const double turn = turn_pockets * kPocketAngle;
  for (int y = kArea.top; y <= kArea.bottom; ++y)
    for (int x = kArea.left; x <= kArea.right; ++x)
      canvas.set(
          x, y,
          y < table_layout::kWheelBoxInside.top ? kGapColor : wheelColor(polarOf(x, y), turn));
  drawRimCircles(canvas);
  return canvas;
}

}  // namespace wheel_picture
