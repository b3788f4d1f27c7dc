#pragma once

// The play field with its goods, pets, black holes and level clock: the field helper's fixture
// with a listener that records every report, and a few level and ball shortcuts.
#include <string>
#include <vector>

#include "Classes/field/FieldConstants.h"
#include "Classes/levels/BallBean.h"
#include "engine/scene/LabelTTF.h"
#include "game/field/FieldTestKit.h"

namespace fieldtwo {

using engine::Vec2;

// Everything the field reports; it can pause the field at the end, as the game scene does.
class Recorder : public BallsContainerListener {
 public:
  struct Goods {
    int mascots, gems, plants;
    Vec2 where;
  };
  struct End {
    int state, mascots, gems, plants, iceLeft, score, eggs;
  };
  void onUpdateScore(int s) override { scores.push_back(s); }
  void onUpdateChains(int c) override { chains.push_back(c); }
  void onUpdateTimes(int t) override { times.push_back(t); }
  void onUpdateCollectGoods(int m, int g, int p, const Vec2& where) override {
    goods.push_back({m, g, p, where});
  }
  void onUpdateGameState(int state, int m, int g, int p, int ice, int score, int eggs) override {
    ends.push_back({state, m, g, p, ice, score, eggs});
    if (pauseOnEnd && field) field->pause();
  }
  std::vector<int> scores, chains, times;
  std::vector<Goods> goods;
  std::vector<End> ends;
  bool pauseOnEnd = false;
  BallsContainer* field = nullptr;
};

class FieldTwoTest : public fieldtest::FieldTest {
 public:
  // A moves level whose goal is far away unless a test sets it.
  static LevelBean* movesLevel(int chains, int target = 1000000) {
    LevelBean* l = level();
    l->setLimitChains(chains);
    l->setScoreTargets(target);
    l->setLevelHoroscopeName("baiyang");
    return l;
  }

 protected:
  BallsContainer* open(LevelBean* l, bool still = true) {
    makeField(l, still);
    rec.field = field.get();
    field->setBallsContainerListener(&rec);
    return field.get();
  }

  static BallBeanList beans(const std::vector<Vec2>& at, int type, int colour = kColorNone) {
    BallBeanList list;
    for (const Vec2& p : at) list.emplace_back(BallBean::create(p.x, p.y, type, colour));
    return list;
  }

  // A pair of touching balls of one colour, released as a group of two (100 points, one move).
  void crushPair(const Vec2& at, int colour = 0) {
    field->addNormalBall2Container(colour, at);
    field->addNormalBall2Container(colour, at + Vec2(70, 0));
    down(at);
    up();
  }

  // Runs frames until the level clock has just ticked (idle seconds move on every tick); false
  // when it did not tick within a second and a bit.
  bool tick() {
    const int before = field->getIdleSeconds();
    for (int i = 0; i < 70 && field->getIdleSeconds() == before; ++i) frames(1);
    return field->getIdleSeconds() != before;
  }

  // A linkable pair up high, out of the bolts' reach: without a move left the field would
  // reshuffle and hold its clock.
  void keepAPair() {
    field->addNormalBall2Container(3, Vec2(100, 700));
    field->addNormalBall2Container(3, Vec2(170, 700));
  }

  int labelsSaying(const std::string& text) const {
    int n = 0;
    for (engine::Node* child : field->getChildren()) {
      auto* label = dynamic_cast<engine::LabelTTF*>(child);
      n += label && label->getString() == text;
    }
    return n;
  }

  Recorder rec;
};

}  // namespace fieldtwo
