/*
 * Shows the result of a failed level and leads on to a retry or to the map. show() puts the quit
 * flag in a static before the layout loads, because onNodeLoaded reads it there to choose the
 * texts. A quit shows a score of 0 and its own reason; otherwise the stored result supplies the
 * number, the score and the facts that reasonFor() judges. Both buttons hide the dialog first and
 * then open what comes next.
 */
#include "Classes/dialogs/GameOverDialog.h"

#include "Classes/dialogs/DialogKit.h"
#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

void GameOverDialog::show(engine::Node* parent, int zOrder, bool quitByUser) {
  showDialog(
      parent, zOrder, [quitByUser] { mQuitByUser = quitByUser; }, [](GameOverDialog*) {});
}

// This list has to match the members bound in onAssignMember; one left out would keep its
// reference.
GameOverDialog::~GameOverDialog() {
  releaseMembers(mMenu, mTitle, mMsg, mScore, mDragon, mScoreLabel, mFailLabel);
}

std::string GameOverDialog::reasonFor(bool quitByUser, const ReasonFacts& facts) {
  if (quitByUser) return Texts::kReasonQuit.str();
  // Starts from the score and lets each later test overwrite it: with 2 ice balls left and 3 of 5
  // goods collected, the goods reason wins over the ice. With no ice left and goodsPlaced at -1,
  // the score reason stands.
  const StringValue* reason = &Texts::kReasonScore;
  if (facts.iceLeft > 0) reason = &Texts::kReasonIce;
  if (facts.goodsPlaced >= 0 && facts.goodsCollected < facts.goodsPlaced) reason = &Texts::kReasonGoods;
  return reason->str();
}

engine::MenuHandler GameOverDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                              const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "retry") return [this](engine::Ref* s) { retry(s); };
  if (selectorName == "close") return [this](engine::Ref* s) { close(s); };
  return {};
}

bool GameOverDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mTitle", mTitle);
  PANEL_BIND_MEMBER("mMsg", mMsg);
  PANEL_BIND_MEMBER("mScore", mScore);
  PANEL_BIND_MEMBER("mDragon", mDragon);
  PANEL_BIND_MEMBER("mScoreLabel", mScoreLabel);
  PANEL_BIND_MEMBER("mFailLabel", mFailLabel);
  return false;
}

void GameOverDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
  for (engine::LabelTTF* label : {mTitle, mFailLabel, mScoreLabel, mScore})
    LabelStyle::applyStandardShadow(label);
  DialogKit::setText(mFailLabel, Texts::kYouFailed.str());
  DialogKit::setText(mScoreLabel, Texts::kScore.str());
  // The stored result is not read after a quit, only the current level's number.
  if (mQuitByUser) {
    const int level = MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel);
    DialogKit::setText(mTitle, DialogKit::withNumber(Texts::kLevelTitle, level));
    DialogKit::setText(mScore, "0");
    DialogKit::setText(mMsg, reasonFor(true, {}));
  } else {
    const MyCCUserDefault::CurrentLevelData result = MyCCUserDefault::getCurrentLevelData();
    DialogKit::setText(mTitle, DialogKit::withNumber(Texts::kLevelTitle, result.levelNum));
    DialogKit::setText(mScore, std::to_string(result.levelScore));
    // Without a level definition goodsPlaced keeps its -1. The three goods kinds are summed
    // because the placed goods are counted together: 2 mascots, 1 gem and 1 plant are 4 of 5
    // placed, so goods are missing.
    ReasonFacts facts;
    facts.iceLeft = result.levelIceBall;
    if (const LevelBean* level = LevelXmlParse::getLevel(result.levelNum)) {
      facts.goodsPlaced = DialogKit::goodsBallCount(*level);
      facts.goodsCollected = result.levelMascots + result.levelGems + result.levelPlants;
    }
    DialogKit::setText(mMsg, reasonFor(false, facts));
  }
  if (mDragon) {
    if (engine::Animate* sulk = AnimationManager::shareAnimationManager()->createAnimate(kDragonAnimation))
      mDragon->runAction(engine::RepeatForever::create(sulk));
  }
}

void GameOverDialog::retry(engine::Ref*) {
  AudioManager::playMenuEffect();
  // Holds the dialog through hide(). The parent and z-order are read before it, while the dialog
  // is still attached.
  engine::RefPtr<GameOverDialog> keep(this);
  engine::Node* parent = getParent();
  const int z = getZOrder() + 1;
  hide();
  if (parent && !LevelDetailDialog::sIsShowing)
    LevelDetailDialog::show(parent, z, false, nullptr, DialogKit::levelPlayed(parent));
}

// Nothing of the dialog is read after hide(), so no extra reference is held here.
void GameOverDialog::close(engine::Ref*) {
  AudioManager::playMenuEffect();
  hide();
  DialogKit::goToMap();
}
