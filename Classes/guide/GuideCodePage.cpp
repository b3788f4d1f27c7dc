/*
 * Holds the fixed table behind help pages 1 to 7 and looks an entry up by page number. GuideLayer
 * reads the entry while building a page: the balls, overlay and offsets shape the scene, and the
 * script value decides which steps the finger runs. The table is constant, so the pointers handed
 * out stay valid after the page is built.
 */
#include "Classes/guide/GuideCodePage.h"

#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/StringValue.h"

namespace {

using Script = GuideCodePage::Script;
using Overlay = GuideCodePage::Overlay;

// Applied to both x and y, so the centres lie about 69 points apart (49 times the square root of
// 2).
constexpr float kTouching = 49;  // the two balls touch diagonally
constexpr float kApart = 70;     // a reward ball and a plain one, a little apart
constexpr float kRaise = 150;
constexpr float kRaiseFirstPage = 120;  // leaves room for the first page's three-line caption

// Entry order is page order, and the values are positional, so they must follow the struct's field
// order.
const GuideCodePage kPages[GuideCodePage::kCount] = {
    {&Texts::kGuideChains,
     "ball_1.png",
     "ball_1.png",
     {},
     false,
     Script::TapAndCrush,
     false,
     kTouching,
     kRaiseFirstPage},
    {&Texts::kGuideIceBall,
     "ball_1.png",
     "ball_1.png",
     {"ice.png"},
     false,
     Script::TapAndCrush,
     false,
     kTouching,
     kRaise},
    {&Texts::kGuideIceBallTwo,
     "ball_1.png",
     "ball_1.png",
     {"ice.png"},
     true,
     Script::TapAndCrush,
     false,
     kTouching,
     kRaise},
    {&Texts::kGuideFireBall,
     "ball_5.png",
     "ball_5.png",
     {"fire_1.png", AnimationManager::kFire, 120},
     false,
     Script::TapAndCrush,
     true,
     kTouching,
     kRaise},
    {&Texts::kGuideMeteorBall,
     "crystal_ball.png",
     "ball_5.png",
     {"m_ball_1.png", AnimationManager::kMeteorBall},
     false,
     Script::TapOnly,
     false,
     kApart,
     kRaise},
    {&Texts::kGuideLightningBall,
     "crystal_ball.png",
     "ball_5.png",
     {"v_ball_1.png", AnimationManager::kLightningBall},
     false,
     Script::TapOnly,
     false,
     kApart,
     kRaise},
    {&Texts::kGuideCrossLightningBall,
     "crystal_ball.png",
     "ball_5.png",
     {"c_ball_1.png", AnimationManager::kCrossLightningBall},
     false,
     Script::TapOnly,
     false,
     kApart,
     kRaise},
};

}  // namespace

const GuideCodePage* GuideCodePage::forPage(int page) {
  // Page 7 reads kPages[6]; 0 and 8 give null, which GuideLayer passes on as no page.
  if (page < 1 || page > kCount) return nullptr;
  return &kPages[page - 1];
}
