// Where bolts run, how long their pictures are, and which balls a meteor picks.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/field/rules/BoltGeometry.h"
#include "Classes/field/rules/MeteorTargets.h"

namespace {

constexpr float kDeg = 0.017453292f;

TEST(FieldBoltGeometry, AngleClasses) {
  using L = BoltGeometry::Lie;
  const std::pair<float, L> cases[] = {
      {0, L::Upright},      {4.9f, L::Upright}, {5.5f, L::Slanted}, {-3, L::Upright},  {180, L::Upright},
      {184.5f, L::Upright}, {90, L::Lying},     {-90, L::Lying},    {274, L::Lying},   {275.5f, L::Slanted},
      {359, L::Upright},    {450, L::Lying},    {45, L::Slanted},   {-135, L::Slanted}};
  for (const auto& [deg, lie] : cases) EXPECT_EQ(BoltGeometry::lieOf(deg * kDeg), lie) << deg;
}

TEST(FieldBoltGeometry, BoltsCrossTheFieldAndStandAtRightAngles) {
  const engine::Vec2 p(200, 300);
  auto up = BoltGeometry::mainBolt(p, 0);
  EXPECT_EQ(up.from, engine::Vec2(200, 0));
  EXPECT_EQ(up.to, engine::Vec2(200, 640));
  auto lying = BoltGeometry::mainBolt(p, 90 * kDeg);
  EXPECT_EQ(lying.from, engine::Vec2(0, 300));
  EXPECT_EQ(lying.to, engine::Vec2(640, 300));
  EXPECT_EQ(BoltGeometry::crossBolt(p, 0).to, engine::Vec2(640, 300));
  EXPECT_EQ(BoltGeometry::crossBolt(p, 90 * kDeg).to, engine::Vec2(200, 640));
  // Slanted: both bolts pass through the ball and are perpendicular.
  const float theta = 30 * kDeg;
  for (auto s : {BoltGeometry::mainBolt(p, theta), BoltGeometry::crossBolt(p, theta)}) {
    const float yAtBall = s.from.y + (s.to.y - s.from.y) * (p.x / 640.0f);
    EXPECT_NEAR(yAtBall, p.y, 1e-2);
  }
  auto a = BoltGeometry::mainBolt(p, theta), b = BoltGeometry::crossBolt(p, theta);
  const engine::Vec2 da = a.to - a.from, db = b.to - b.from;
  EXPECT_NEAR(da.dot(db) / (da.length() * db.length()), 0.0f, 1e-4);
  // The main bolt runs along the ball's own upright axis (-sin, cos).
  EXPECT_NEAR(da.x * std::cos(theta) + da.y * std::sin(theta), 0.0f, 1e-2);
}

TEST(FieldBoltGeometry, EffectSpanPrefersWallsAndAddsSeventyOnlyToLongBallSpans) {
  const engine::Vec2 ball(100, 100);
  // Two wall points far apart: their span, no extra.
  auto s = BoltGeometry::effectSpan({{0, 300}, {640, 300}, {320, 300}}, {{10, 300}}, ball);
  EXPECT_FLOAT_EQ(s.length, 640);
  EXPECT_EQ(s.centre, engine::Vec2(320, 300));
  // One wall point: the balls decide, and a long span grows by 70.
  s = BoltGeometry::effectSpan({{0, 300}}, {{100, 300}, {400, 300}}, ball);
  EXPECT_FLOAT_EQ(s.length, 370);
  EXPECT_EQ(s.centre, engine::Vec2(250, 300));
  // No wall, one ball: nothing spans, the centre stays on the ball, no 70 added.
  s = BoltGeometry::effectSpan({}, {{100, 300}}, ball);
  EXPECT_FLOAT_EQ(s.length, 0);
  EXPECT_EQ(s.centre, ball);
  // Short wall span (below 70) falls back to the balls, keeping the wall span as the start.
  s = BoltGeometry::effectSpan({{0, 0}, {60, 0}}, {{0, 0}, {50, 0}}, ball);
  EXPECT_FLOAT_EQ(s.length, 60);
}

TEST(FieldMeteorTargets, EveryThirdNearThenOthersFartherOut) {
  // Thirty balls all within 219: every third one first (0, 3, ... 27 = ten).
  std::vector<MeteorTargets::Candidate> near(30, {100, 100});
  auto taken = MeteorTargets::select(near);
  ASSERT_EQ(taken.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(taken[i], 3 * i);

  // Five near (only 0 and 3 are every-third), then the second pass from index > last/2 = 1.
  std::vector<MeteorTargets::Candidate> mixed = {{100, 50},  {100, 50},  {100, 50}, {100, 50},  {100, 50},
                                                 {100, 250}, {100, 300}, {500, 10}, {302, 280}, {100, 250}};
  taken = MeteorTargets::select(mixed);
  EXPECT_EQ(taken, (std::vector<std::size_t>{0, 3, 2, 4, 5, 8, 9}));
}

}  // namespace
