/*
 * Picks the bot's next move by scanning the balls in body order, keeping nothing between calls.
 * The greedy choice comes first, and its result is then passed to the prop choice, which uses its
 * kind and size as the mark a prop has to beat. Both start from the same filtered list of
 * reachable balls, and the prop choice tries one builder per owned prop. Comparisons are strict,
 * so among equals the earlier find stays and the same field gives the same move.
 */
#include "apps/headless/BotMove.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/FireDragon.h"
#include "Classes/field/rules/BallGroupFinder.h"
#include "Classes/field/rules/LevelGoal.h"
#include "Classes/levels/LevelBean.h"

namespace headless {

namespace {

// The balls a finger can reach now, in body order.
std::vector<Ball*> reachableBalls(const BallList& refs) {
  std::vector<Ball*> balls;
  for (const BallRef& b : refs) {
    // The play test must come first: it proves the ball has a body, which ballPoint()
    // dereferences.
    if (ballInPlay(b.get()) && touchablePoint(ballPoint(*b))) balls.push_back(b.get());
  }
  return balls;
}

int scoreOf(const std::vector<Ball*>& balls) {
  int score = 0;
  for (Ball* b : balls) score += b->getBallScore();
  return score;
}

// Needs a non-empty chain, since the first ball supplies the touch point; both callers turn away
// chains under two balls.
BotMove chainMove(int prop, const std::vector<Ball*>& chain) {
  BotMove move;
  move.kind = BotMove::Kind::Prop;
  move.prop = prop;
  move.point = ballPoint(*chain.front());
  move.size = static_cast<int>(chain.size());
  move.score = scoreOf(chain);
  for (Ball* b : chain) move.chain.emplace_back(b);
  return move;
}

// Magic Finger: the colour with the most linkable balls (ties by their points), its first ten.
BotMove fingerMove(const std::vector<Ball*>& balls) {
  std::map<int, std::vector<Ball*>> byColour;
  for (Ball* b : balls) {
    if (b->isEableLink()) byColour[b->getBallcolorType()].push_back(b);
  }
  std::vector<Ball*> best;
  for (auto& entry : byColour) {
    std::vector<Ball*>& set = entry.second;
    // Cutting before comparing makes colours over the cap equal in size, so 14 and 11 balls both
    // count as ten and the points of those ten decide.
    if (set.size() > static_cast<std::size_t>(field::kMaxChainBalls)) set.resize(field::kMaxChainBalls);
    if (set.size() > best.size() || (set.size() == best.size() && scoreOf(set) > scoreOf(best))) best = set;
  }
  return best.size() < 2 ? BotMove{} : chainMove(kPropMagicFinger, best);
}

// Magic Brush: a path through touching linkable balls, walked from each start by always stepping
// to the neighbour with the fewest free neighbours left (keeps the walk from boxing itself in).
BotMove brushMove(const std::vector<Ball*>& balls) {
  // A little inside the link distance: the drawn links tug the balls while the finger moves.
  constexpr float kReach = field::kLinkDistance - 4;
  const std::size_t n = balls.size();
  // Neighbour lists by index, built once for all starts. Colour is not compared, so a path may mix
  // colours.
  std::vector<std::vector<std::size_t>> near(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!balls[i]->isEableLink()) continue;
    for (std::size_t j = 0; j < n; ++j) {
      if (i != j && balls[j]->isEableLink() && ballPoint(*balls[i]).distance(ballPoint(*balls[j])) < kReach)
        near[i].push_back(j);
    }
  }
  std::vector<std::size_t> best;
  for (std::size_t start = 0; start < n && best.size() < static_cast<std::size_t>(field::kMaxChainBalls);
       ++start) {
    if (!balls[start]->isEableLink()) continue;
    std::vector<bool> used(n, false);
    std::vector<std::size_t> path{start};
    used[start] = true;
    while (path.size() < static_cast<std::size_t>(field::kMaxChainBalls)) {
      std::size_t pick = n;
      // Starts above any possible count, so even a neighbour with no free neighbours of its own
      // can be picked; `pick` still equal to n afterwards means a dead end.
      std::size_t pickFree = n + 1;
      for (std::size_t j : near[path.back()]) {
        if (used[j]) continue;
        // Between neighbours with three and one free balls around them the walk takes the one with
        // one, as the other is easier to come back to.
        const std::size_t free =
            std::count_if(near[j].begin(), near[j].end(), [&used](std::size_t k) { return !used[k]; });
        if (free < pickFree) pick = j, pickFree = free;
      }
      if (pick == n) break;
      used[pick] = true;
      path.push_back(pick);
    }
    if (path.size() > best.size()) best = path;
  }
  if (best.size() < 2) return {};
  std::vector<Ball*> chain;
  for (std::size_t i : best) chain.push_back(balls[i]);
  return chainMove(kPropMagicBrush, chain);
}

// Fire Dragon: the ball whose blast takes the most destructible balls with it.
BotMove dragonMove(const std::vector<Ball*>& balls, const BallList& everyBall) {
  BotMove best;
  for (Ball* centre : balls) {
    int hit = 0, score = 0;
    // Counts over every ball in play, not just the reachable ones, because a blast can also take
    // balls a finger cannot touch. A destructible centre counts itself.
    for (const BallRef& b : everyBall) {
      if (!ballInPlay(b.get()) || !field::isDestructibleType(b->getBallType())) continue;
      if (b->getPosition().distance(centre->getPosition()) > FireDragon::kCrushRadius) continue;
      ++hit;
      score += b->getBallScore();
    }
    if (hit > best.size) {
      best.kind = BotMove::Kind::Prop;
      best.prop = kPropFireDragon;
      best.point = ballPoint(*centre);
      best.size = hit;
      best.score = score;
    }
  }
  return best;
}

bool lastChance(BallsContainer& field) {
  const LevelBean* level = field.getLevel();
  if (!level) return false;
  const bool timed = level->getLevelMode() == kModeClassicTimes;
  // Timed levels qualify at 5 seconds left but not at 6; the others need exactly one chain left,
  // so zero does not qualify.
  if (timed ? field.getTimesLeft() > 5 : field.getChainsLeft() != 1) return false;
  return !LevelGoal::isReached(level->getLevelMode(), field.getScore(), level->getScoreTargets(),
                               field.getIceLeft(), field.getGoodsLeft());
}

}  // namespace

bool ballInPlay(Ball* ball) {
  return ball && !ball->isRemoved() && !ball->isCrushed() && ball->getBody();
}

bool touchablePoint(const engine::Vec2& p) {
  return p.x >= 0 && p.y >= 0 && p.x <= field::kFieldWidth && p.y <= field::kFieldHeight;
}

// Scales the physics position to field points. The ball must have a body, so check ballInPlay()
// first.
engine::Vec2 ballPoint(const Ball& ball) {
  const b2Vec2& p = ball.getBody()->GetPosition();
  return {p.x * kPtmRatio, p.y * kPtmRatio};
}

BotMove chooseGreedyMove(BallsContainer& field) {
  const std::vector<Ball*> balls = reachableBalls(field.ballsInBodyOrder());

  BotMove best;
  for (Ball* b : balls) {
    if (field::isRewardType(b->getBallType()) && b->isClickCrush()) {
      best.kind = BotMove::Kind::FireReward;
      best.point = ballPoint(*b);
      best.size = 1;
      best.score = b->getBallScore();
      return best;
    }
  }

  // Each ball belongs to one group; a ball already grouped starts no new search.
  std::vector<Ball*> grouped;
  for (Ball* start : balls) {
    if (!start->isEableLink()) continue;
    if (std::find(grouped.begin(), grouped.end(), start) != grouped.end()) continue;
    std::vector<Ball*> group{start};
    BallGroupFinder<Ball*>::grow(
        group, {start}, balls, [](Ball* f, Ball* c) { return f->isChains(c, kPropNone); }, [](Ball*) {});
    // Single balls are recorded too, before the size test drops them.
    grouped.insert(grouped.end(), group.begin(), group.end());
    if (group.size() < 2) continue;
    const int score = scoreOf(group);
    const int size = static_cast<int>(group.size());
    // Of two groups of four worth 120 and 150 points the second wins; a later one also worth 150
    // does not replace it.
    if (size > best.size || (size == best.size && score > best.score)) {
      best.kind = BotMove::Kind::ReleaseGroup;
      best.point = ballPoint(*start);
      best.size = size;
      best.score = score;
    }
  }
  return best;
}

BotMove choosePropMove(BallsContainer& field, const BotMove& greedy, const PropStock& owned) {
  const BallList everyBall = field.ballsInBodyOrder();
  const std::vector<Ball*> balls = reachableBalls(everyBall);

  // This move carries a touch point but no chain, and its size stays 0. With no linkable ball in
  // reach, control falls through to the other props.
  if (owned[kPropMoreChains] > 0 && lastChance(field)) {
    for (Ball* b : balls) {
      if (!b->isEableLink()) continue;
      BotMove move;
      move.kind = BotMove::Kind::Prop;
      move.prop = kPropMoreChains;
      move.point = ballPoint(*b);
      return move;
    }
  }
  if (greedy.kind == BotMove::Kind::FireReward) return {};

  BotMove best;
  const auto consider = [&best](BotMove move) {
    if (move.kind != BotMove::Kind::None && move.size > best.size) best = std::move(move);
  };
  // With a greedy group of 2, a chain prop needs 5 balls and the dragon 3 hits. A group of 4 asks
  // for a chain of 7 and rules the dragon out; from 8 up, the needed 11 exceeds the ten-ball cap,
  // so no prop is chosen.
  const int beat = greedy.kind == BotMove::Kind::ReleaseGroup ? greedy.size : 0;
  if (owned[kPropMagicFinger] > 0) {
    BotMove move = fingerMove(balls);
    if (move.size >= beat + 3) consider(std::move(move));
  }
  if (owned[kPropMagicBrush] > 0) {
    BotMove move = brushMove(balls);
    if (move.size >= beat + 3) consider(std::move(move));
  }
  if (owned[kPropFireDragon] > 0 && beat < 3) {
    BotMove move = dragonMove(balls, everyBall);
    if (move.size > beat) consider(std::move(move));
  }
  return best;
}

}  // namespace headless
