#include "apps/headless/BotPlanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/BaseBall.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/rules/BoltGeometry.h"
#include "Classes/field/rules/LevelGoal.h"
#include "Classes/levels/LevelBean.h"

namespace headless {

namespace {

// One ball as the planner sees it; the look-ahead moves copies of these.
struct Seen {
  Ball* ball = nullptr;
  engine::Vec2 at;     // sprite position: where the link rule measures
  engine::Vec2 touch;  // body position: where a finger hits it
  float angle = 0;     // body angle, radians (the lightning's axis)
  int type = 0;
  int colour = kColorNone;
  int score = 0;
  int hitsLeft = 1;  // hits before it goes (two-layer ice, a netted ball)
  bool linkable = false;
  bool fixed = false;  // on a static body: stays where it is when the balls below go
};

// What the level asks for now, as weights on what a move achieves.
struct Goal {
  bool timed = false;
  double perPoint = 1;    // worth of one point of score
  double perIceHit = 0;   // worth of taking a layer off a frozen ball
  double perIceGone = 0;  // worth of a frozen ball gone for good
  double perUnder = 0;    // worth of a ball taken from beneath a goods item
  double perReward = 0;   // worth of a ball that a reward ball will take later
  bool lookAhead = true;
};

constexpr float kLink = field::kLinkDistance;
constexpr float kBoltHalfWidth = 36;
// A goods item falls through a gap about one ball wide.
constexpr float kUnderHalfWidth = 48;
// An item wedged in a corner on a ball with no partner stays there until the balls around it
// move: those within about two balls of it are worth a share of a ball beneath it (on the
// hardest goods levels this took the wins within 45 moves from 80 % to 92 %).
constexpr float kBesideHalfWidth = 160;
constexpr float kBesideAbove = 60;
constexpr double kBesideShare = 0.5;
constexpr double kAheadWeight = 0.6;
constexpr std::size_t kAheadCandidates = 5;

std::vector<Seen> look(BallsContainer& field) {
  std::vector<Seen> seen;
  for (const BallRef& ref : field.ballsInBodyOrder()) {
    Ball* b = ref.get();
    if (!ballInPlay(b)) continue;
    Seen s;
    s.ball = b;
    s.at = b->getPosition();
    s.touch = ballPoint(*b);
    s.angle = b->getBody()->GetAngle();
    s.type = b->getBallType();
    s.colour = b->getBallcolorType();
    s.score = b->getBallScore();
    s.linkable = b->isEableLink();
    s.fixed = b->getBody()->GetType() == b2_staticBody;
    if (auto* base = dynamic_cast<BaseBall*>(b)) s.hitsLeft = std::max(1, base->getCrushCount());
    seen.push_back(s);
  }
  return seen;
}

Goal goalOf(BallsContainer& field) {
  Goal g;
  const LevelBean* level = field.getLevel();
  const std::string mode = level ? level->getLevelMode() : kModeClassicChains;
  g.timed = mode == kModeClassicTimes;
  const bool needIce = mode != kModeClassicChains && field.getIceLeft() > 0;
  const bool scoreGoal = mode == kModeClassicChains || g.timed;
  const bool needGoods = !scoreGoal && field.getGoodsLeft() > 0;
  const int left = g.timed ? field.getTimesLeft() / 3 : field.getChainsLeft();
  const bool scoreMet =
      level && scoreGoal && field.getScore() >= level->getScoreTargets() && level->getScoreTargets() > 0;
  // Points matter only where the score is the goal (and still missing); elsewhere they only
  // break ties.
  g.perPoint = scoreGoal && !scoreMet ? 1.0 : 0.05;
  if (needIce) {
    g.perIceHit = 700;
    g.perIceGone = 500;
  }
  if (needGoods) g.perUnder = 260;
  // A reward ball pays later: worth less the fewer moves are left to fire it.
  const double perBall = 50 * g.perPoint + (needIce ? 90 : 0) + (needGoods ? 70 : 0);
  g.perReward = left > 2 ? perBall : left == 2 ? perBall / 2 : 0;
  g.lookAhead = left > 1;
  return g;
}

// Worth of the balls a move takes away (the indexes into `balls`), under the goods as they lie.
double worthOfHits(const std::vector<Seen>& balls, const std::vector<std::size_t>& hit, const Goal& g) {
  double worth = 0;
  for (std::size_t i : hit) {
    const Seen& b = balls[i];
    worth += g.perPoint * b.score;
    if (field::isIceType(b.type)) worth += g.perIceHit + (b.hitsLeft <= 1 ? g.perIceGone : 0);
    if (g.perUnder <= 0) continue;
    for (const Seen& goods : balls) {
      if (!field::isGoodsType(goods.type)) continue;
      const float dx = std::fabs(goods.at.x - b.at.x);
      const float dy = goods.at.y - b.at.y;
      // The nearer below the item, the more its removal opens the way down.
      if (dx < kUnderHalfWidth && dy > 0) {
        worth += g.perUnder / (1.0 + dy / 160.0);
      } else if (dx < kBesideHalfWidth && dy > -kBesideAbove) {
        // Beside it: the balls it rests on shift, and one it is wedged on may find a partner.
        worth += g.perUnder * kBesideShare / (1.0 + std::fabs(dy) / 160.0 + dx / 160.0);
      }
    }
  }
  return worth;
}

// Eggs and still-netted balls next to a crushed colour ball take a hit with it.
void addNeighbours(const std::vector<Seen>& balls, std::vector<std::size_t>& hit) {
  const std::size_t n = hit.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Seen& b = balls[hit[k]];
    for (std::size_t j = 0; j < balls.size(); ++j) {
      const Seen& e = balls[j];
      if ((e.type != kBallTypeDragonEgg && e.type != kBallTypeNetted) || e.linkable) continue;
      if (e.at.distance(b.at) <= kLink && std::find(hit.begin(), hit.end(), j) == hit.end()) hit.push_back(j);
    }
  }
}

// Balls of the same colour connected to `start` under the game's link rule (no prop).
std::vector<std::size_t> groupOf(const std::vector<Seen>& balls, std::size_t start) {
  std::vector<std::size_t> group{start};
  std::vector<bool> in(balls.size(), false);
  in[start] = true;
  for (std::size_t k = 0; k < group.size(); ++k) {
    const Seen& from = balls[group[k]];
    for (std::size_t j = 0; j < balls.size(); ++j) {
      const Seen& to = balls[j];
      if (in[j] || !to.linkable || to.colour != from.colour || to.colour > field::kMaxLinkColour) continue;
      if (from.at.distance(to.at) < kLink) {
        in[j] = true;
        group.push_back(j);
      }
    }
  }
  return group;
}

// The reward a released group leaves: how many balls it will take later.
int rewardReach(std::size_t size) {
  if (size >= 7) return 12;  // cross lightning
  if (size == 6) return 6;   // meteor
  if (size == 5) return 7;   // lightning
  if (size == 4) return 4;   // bomb
  return 0;
}

double distanceToSegment(const engine::Vec2& p, const BoltGeometry::Segment& s) {
  const double vx = s.to.x - s.from.x, vy = s.to.y - s.from.y;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((p.x - s.from.x) * vx + (p.y - s.from.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = s.from.x + t * vx - p.x, dy = s.from.y + t * vy - p.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The balls a tapped reward ball is expected to take: along its bolts, or (a meteor, whose
// targets are drawn at random) the worth of six average balls.
std::vector<std::size_t> rewardHits(const std::vector<Seen>& balls, std::size_t r) {
  std::vector<BoltGeometry::Segment> bolts;
  const Seen& reward = balls[r];
  if (reward.type == kBallTypeLightning || reward.type == kBallTypeCrossLightning)
    bolts.push_back(BoltGeometry::mainBolt(reward.at, reward.angle));
  if (reward.type == kBallTypeCrossLightning)
    bolts.push_back(BoltGeometry::crossBolt(reward.at, reward.angle));
  std::vector<std::size_t> hit;
  for (std::size_t j = 0; j < balls.size(); ++j) {
    if (j == r || !field::isDestructibleType(balls[j].type)) continue;
    for (const auto& bolt : bolts) {
      if (distanceToSegment(balls[j].at, bolt) < kBoltHalfWidth) {
        hit.push_back(j);
        break;
      }
    }
  }
  return hit;
}

struct Candidate {
  std::size_t index = 0;  // the ball the finger touches
  bool reward = false;
  std::vector<std::size_t> hit;
  double now = 0;    // worth of the move itself
  double total = 0;  // with the look-ahead
};

double meteorWorth(const std::vector<Seen>& balls, const Goal& g) {
  std::vector<std::size_t> all;
  for (std::size_t j = 0; j < balls.size(); ++j) {
    if (field::isDestructibleType(balls[j].type) && !field::isRewardType(balls[j].type)) all.push_back(j);
  }
  if (all.empty()) return 0;
  return worthOfHits(balls, all, g) * 6.0 / static_cast<double>(all.size());
}

std::vector<Candidate> candidates(const std::vector<Seen>& balls, const Goal& g, bool withRewards) {
  std::vector<Candidate> out;
  std::vector<bool> grouped(balls.size(), false);
  for (std::size_t i = 0; i < balls.size(); ++i) {
    const Seen& b = balls[i];
    if (!touchablePoint(b.touch)) continue;
    if (withRewards && b.type >= kBallTypeLightning && b.type <= kBallTypeMeteor && b.ball &&
        b.ball->isClickCrush()) {
      Candidate c;
      c.index = i;
      c.reward = true;
      if (b.type == kBallTypeMeteor) {
        c.now = meteorWorth(balls, g);
      } else {
        c.hit = rewardHits(balls, i);
        c.now = worthOfHits(balls, c.hit, g);
      }
      out.push_back(std::move(c));
      continue;
    }
    if (!b.linkable || grouped[i]) continue;
    std::vector<std::size_t> group = groupOf(balls, i);
    for (std::size_t j : group) grouped[j] = true;
    if (group.size() < 2) continue;
    Candidate c;
    c.index = i;
    const std::size_t size = group.size();
    c.hit = std::move(group);
    addNeighbours(balls, c.hit);
    c.now = worthOfHits(balls, c.hit, g) + g.perReward * rewardReach(size) + 0.01 * static_cast<double>(size);
    out.push_back(std::move(c));
  }
  return out;
}

// The field after a move, roughly: the hit balls gone, each loose ball above them dropped by the
// room they left in its column.
std::vector<Seen> afterMove(const std::vector<Seen>& balls, const std::vector<std::size_t>& hit) {
  std::vector<bool> gone(balls.size(), false);
  for (std::size_t i : hit) gone[i] = true;
  std::vector<Seen> next;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    if (gone[i]) continue;
    Seen b = balls[i];
    if (!b.fixed) {
      int below = 0;
      for (std::size_t j : hit) {
        if (balls[j].at.y < b.at.y && std::fabs(balls[j].at.x - b.at.x) < kLink * 0.6f) ++below;
      }
      b.at.y = std::max(40.0f, b.at.y - 66.0f * static_cast<float>(below));
      b.touch = b.at;
      b.ball = nullptr;  // a guess, not a ball a finger can reach
    }
    next.push_back(b);
  }
  return next;
}

double bestNow(const std::vector<Candidate>& list) {
  double best = 0;
  for (const Candidate& c : list) best = std::max(best, c.now);
  return best;
}

}  // namespace

BotMove choosePlannerMove(BallsContainer& field) {
  const std::vector<Seen> balls = look(field);
  const Goal goal = goalOf(field);
  std::vector<Candidate> list = candidates(balls, goal, true);
  if (list.empty()) return {};

  for (Candidate& c : list) c.total = c.now;
  if (goal.lookAhead) {
    // Only the best few are worth a look ahead; body order breaks ties so the pick is stable.
    std::vector<std::size_t> order(list.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&list](std::size_t a, std::size_t b) { return list[a].now > list[b].now; });
    for (std::size_t k = 0; k < std::min(kAheadCandidates, order.size()); ++k) {
      Candidate& c = list[order[k]];
      if (c.reward && c.hit.empty()) continue;  // a meteor's targets are not known ahead
      std::vector<std::size_t> gone = c.hit;
      if (c.reward) gone.push_back(c.index);
      c.total = c.now + kAheadWeight * bestNow(candidates(afterMove(balls, gone), goal, false));
    }
  }
  const Candidate* best = nullptr;
  for (const Candidate& c : list) {
    if (!best || c.total > best->total) best = &c;
  }
  BotMove move;
  move.kind = best->reward ? BotMove::Kind::FireReward : BotMove::Kind::ReleaseGroup;
  move.point = balls[best->index].touch;
  move.size = best->reward ? 1 : static_cast<int>(best->hit.size());
  move.score = static_cast<int>(best->now);
  return move;
}

}  // namespace headless
