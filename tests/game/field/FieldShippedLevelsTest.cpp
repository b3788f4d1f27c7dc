// Every level of the shipped file on the field: each pre-placed ball of its record stands in the
// container from the first frame (a refused ball would silently become an ordinary refill).
#include "game/field/FieldTestKit.h"

#include <algorithm>
#include <map>

#include "Classes/levels/BallBean.h"
#include "Classes/levels/LevelXmlParse.h"

namespace fieldtest {
namespace {

std::map<int, int> countByType(const std::vector<const BallBeanList*>& lists) {
  std::map<int, int> counts;
  for (const BallBeanList* list : lists) {
    for (const auto& b : *list) ++counts[b->ballType];
  }
  return counts;
}

TEST_F(FieldTest, EveryPrePlacedBallOfEveryShippedLevelIsOnTheFieldAtItsFirstFrame) {
  GameTestSupport::LogCapture log;
  const LevelDictionary levels =
      LevelXmlParse::parseLevelFile(std::string(STARVEIL_SOURCE_DIR) + "/resources/level/levels.xml");
  ASSERT_FALSE(levels.empty());
  for (const auto& entry : levels) {
    LevelBean* l = entry.second.get();
    SCOPED_TRACE("level " + std::to_string(entry.first));
    makeField(l);
    frames(1);
    const std::map<int, int> want =
        countByType({&l->getIceBalls(), &l->getExpandBalls(), &l->getPetBalls(), &l->getBlackHoles()});
    for (const auto& [type, count] : want) EXPECT_EQ(countType(type), count) << "type " << type;
    EXPECT_GE(countType(kBallTypeNormal), static_cast<int>(l->getDefaultBalls().size()));
    EXPECT_EQ(field->getIceLeft(), static_cast<int>(l->getIceBalls().size()));
    // Every pre-placed ball stands clear of the container's walls and floor.
    std::vector<const b2Body*> ballBodies;
    for (const BallRef& b : field->ballsInBodyOrder()) ballBodies.push_back(b->getBody());
    for (const BallBeanList* list :
         {&l->getIceBalls(), &l->getExpandBalls(), &l->getPetBalls(), &l->getBlackHoles()}) {
      for (const auto& r : *list) {
        const b2Vec2 centre(r->x / kPtmRatio, r->y / kPtmRatio);
        for (const b2Body* body = field->getWorld()->GetBodyList(); body; body = body->GetNext()) {
          if (body->GetType() != b2_staticBody ||
              std::find(ballBodies.begin(), ballBodies.end(), body) != ballBodies.end())
            continue;
          for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            EXPECT_FALSE(f->TestPoint(centre)) << "ball at " << r->x << "," << r->y << " in a wall";
        }
      }
    }
    // A netted ball wears one of the level's colours.
    const std::vector<int> colours = l->getBallsColorType();
    for (const BallRef& b : field->ballsInBodyOrder()) {
      if (b->getBallType() != kBallTypeNetted) continue;
      EXPECT_NE(std::find(colours.begin(), colours.end(), b->getBallcolorType()), colours.end());
    }
    field->removeFromParent();
    field = nullptr;
  }
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace fieldtest
