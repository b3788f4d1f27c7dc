#include "apps/headless/BotMove.h"

#include <algorithm>
#include <vector>

#include "Classes/BallGroupFinder.h"
#include "Classes/BallsContainer.h"
#include "Classes/FieldConstants.h"
#include "Classes/GameConstants.h"

namespace headless {

namespace {

// Where a finger hits the ball: its body's origin, the same place the dump reports.
engine::Vec2 ballPoint(const Ball& ball) {
  const b2Vec2& p = ball.getBody()->GetPosition();
  return {p.x * kPtmRatio, p.y * kPtmRatio};
}

// A touch outside the field's rectangle never reaches the field (refills still falling in).
bool touchable(const engine::Vec2& p) {
  return p.x >= 0 && p.y >= 0 && p.x <= field::kFieldWidth && p.y <= field::kFieldHeight;
}

bool inPlay(Ball* ball) {
  return ball && !ball->isRemoved() && !ball->isCrushed() && ball->getBody();
}

}  // namespace

BotMove chooseGreedyMove(BallsContainer& field) {
  const BallList refs = field.ballsInBodyOrder();
  std::vector<Ball*> balls;
  for (const BallRef& b : refs) {
    if (inPlay(b.get()) && touchable(ballPoint(*b))) balls.push_back(b.get());
  }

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
  const int mode = kPropNone;
  for (Ball* start : balls) {
    if (!start->isEableLink()) continue;
    if (std::find(grouped.begin(), grouped.end(), start) != grouped.end()) continue;
    std::vector<Ball*> group{start};
    BallGroupFinder<Ball*>::grow(
        group, {start}, balls, [mode](Ball* f, Ball* c) { return f->isChains(c, mode); }, [](Ball*) {});
    grouped.insert(grouped.end(), group.begin(), group.end());
    if (group.size() < 2) continue;
    int score = 0;
    for (Ball* g : group) score += g->getBallScore();
    const int size = static_cast<int>(group.size());
    if (size > best.size || (size == best.size && score > best.score)) {
      best.kind = BotMove::Kind::ReleaseGroup;
      best.point = ballPoint(*start);
      best.size = size;
      best.score = score;
    }
  }
  return best;
}

}  // namespace headless
