/*
 * Fills the result screen of a level from the saved data and decides where the player goes next.
 * Once the layout's nodes are bound, onNodeLoaded() reads the result, writes it into labels and
 * stars, and hands the share nodes to a ShareArea that registers this dialog as an observer. That
 * registration is ended on hiding, on leaving the scene and in the destructor. The button handlers
 * lead on to a level detail, the map or the share action.
 */
#include "Classes/dialogs/PassLevelDialog.h"

#include "Classes/dialogs/DialogKit.h"
#include "Classes/dialogs/LevelDetailDialog.h"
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
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

void PassLevelDialog::show(engine::Node* parent, int zOrder) {
  showDialog(parent, zOrder);
}

PassLevelDialog::~PassLevelDialog() {
  ShareArea::stopObserving(this);
  // The same seventeen members that onAssignMember() binds; a member newly bound there has to be
  // listed here too.
  releaseMembers(mMenu, mTitle, mScore, mLowBall, mMidBall, mHighBall, mDragon, mRetry, mRewards, mScoreLabel,
                 mRewardsLabel, mUserPhoto, mShareDesc, mShareScore, mShareUser, mShare, mEarnDesc);
}

void PassLevelDialog::onExit() {
  // Removed without hide (the scene replaced under it): no observer may stay on a freed dialog.
  ShareArea::stopObserving(this);
  DialogPanel::onExit();
}

void PassLevelDialog::onHideDuties() {
  ShareArea::stopObserving(this);
}

engine::MenuHandler PassLevelDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                               const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "retry") return [this](engine::Ref* s) { retry(s); };
  if (selectorName == "next") return [this](engine::Ref* s) { next(s); };
  if (selectorName == "close") return [this](engine::Ref* s) { close(s); };
  if (selectorName == "share") return [this](engine::Ref* s) { share(s); };
  return {};
}

bool PassLevelDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mTitle", mTitle);
  PANEL_BIND_MEMBER("mScore", mScore);
  PANEL_BIND_MEMBER("mLowBall", mLowBall);
  PANEL_BIND_MEMBER("mMidBall", mMidBall);
  PANEL_BIND_MEMBER("mHighBall", mHighBall);
  PANEL_BIND_MEMBER("mDragon", mDragon);
  PANEL_BIND_MEMBER("mRetry", mRetry);
  PANEL_BIND_MEMBER("mRewards", mRewards);
  PANEL_BIND_MEMBER("mScoreLabel", mScoreLabel);
  PANEL_BIND_MEMBER("mRewardsLabel", mRewardsLabel);
  PANEL_BIND_MEMBER("mUserPhoto", mUserPhoto);
  PANEL_BIND_MEMBER("mShareDesc", mShareDesc);
  PANEL_BIND_MEMBER("mShareScore", mShareScore);
  PANEL_BIND_MEMBER("mShareUser", mShareUser);
  PANEL_BIND_MEMBER("mShare", mShare);
  PANEL_BIND_MEMBER("mEarnDesc", mEarnDesc);
  return false;
}

void PassLevelDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
  for (engine::LabelTTF* label : {mTitle, mScoreLabel, mScore, mRewards, mRewardsLabel})
    LabelStyle::applyStandardShadow(label);
  DialogKit::setText(mScoreLabel, Texts::kScore.str());
  DialogKit::setText(mRewardsLabel, Texts::kRewards.str());

  // One snapshot supplies the number, score, stars and eggs, and its level number is kept for the
  // lock check and the share area. retry() and next() don't use levelNum: they ask the parent
  // which level was played.
  const MyCCUserDefault::CurrentLevelData result = MyCCUserDefault::getCurrentLevelData();
  levelNum = result.levelNum;
  DialogKit::setText(mScore, std::to_string(result.levelScore));
  DialogKit::setText(mTitle, DialogKit::withNumber(Texts::kLevelTitle, levelNum));
  setBallCount(result.levelStar);
  DialogKit::setText(mRewards, std::to_string(result.levelRewardEggs));
  if (mDragon) {
    if (engine::Animate* cheer = AnimationManager::shareAnimationManager()->createAnimate(kDragonAnimation))
      mDragon->runAction(engine::RepeatForever::create(cheer));
  }
  // The next level still locked (or none): the end of the level asked the map to unlock it
  // (with the level's other records, in one transaction); retry waits until it is open.
  if (MyCCUserDefault::getLevelRecord(levelNum + 1).levelLock == 0 && mRetry) mRetry->setVisible(false);
  updateShare(levelNum);
}

void PassLevelDialog::setBallCount(int stars) {
  DialogKit::setStars(mLowBall, mMidBall, mHighBall, stars);
}

void PassLevelDialog::updateShare(int level) {
  // Copies the bound pointers as they are now, so this has to run after the layout's members are
  // assigned.
  shareArea = ShareArea{mUserPhoto, mShareDesc, mShareScore, mShareUser, mShare, mEarnDesc};
  shareArea.update(level, this);
}

void PassLevelDialog::openDetail(int level) {
  engine::Node* parent = getParent();
  const int z = getZOrder() + 1;
  // With no parent to stand on, or with a detail already showing, nothing opens.
  if (parent && !LevelDetailDialog::sIsShowing) LevelDetailDialog::show(parent, z, false, nullptr, level);
}

void PassLevelDialog::retry(engine::Ref*) {
  AudioManager::playMenuEffect();
  // hide() may drop the last outside reference, yet getParent() and openDetail() are still called
  // on this object; keep holds it until the method ends.
  engine::RefPtr<PassLevelDialog> keep(this);
  hide();
  openDetail(DialogKit::levelPlayed(getParent()));
}

void PassLevelDialog::next(engine::Ref*) {
  AudioManager::playMenuEffect();
  engine::RefPtr<PassLevelDialog> keep(this);
  hide();
  const int level = DialogKit::levelPlayed(getParent());
  const int lock = MyCCUserDefault::getLevelRecord(level + 1).levelLock;
  // Just the first press gets past here, so a second one neither writes the store again nor opens
  // another detail.
  if (nextPressed) return;
  nextPressed = true;
  // Lock 0 means locked. After level 7, with level 8 open, 8 is saved as the current level and its
  // detail opens. With 8 locked, the unlock flag is saved first, so it is already stored when the
  // map opens.
  if (lock != 0) {
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, level + 1);
    openDetail(level + 1);
    return;
  }
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyLockNextLevel, 1);
  DialogKit::goToMap();
}

void PassLevelDialog::close(engine::Ref*) {
  AudioManager::playMenuEffect();
  // No member is touched after hide(), so this handler needs no extra reference like the one in
  // retry() and next().
  hide();
  DialogKit::goToMap();
}

void PassLevelDialog::share(engine::Ref*) {
  AudioManager::playMenuEffect();
  ShareArea::shareLevel(this);
}
