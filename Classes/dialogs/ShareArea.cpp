/*
 * Fills the share nodes a dialog lends it and keeps name and photo current while that dialog is
 * up. The profile comes from the stored settings; a notification only says that it is time to read
 * them again. WeChat users get their own button pictures and share dialog, others the stored
 * Facebook profile and a wall post. The dialog must call stopObserving before it or the area goes
 * away.
 */
#include "Classes/dialogs/ShareArea.h"

#include <string>

#include "Classes/panel/LabelStyle.h"
#include "Classes/platform/MySocialManager.h"
#include "Classes/platform/WeChatDialog.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kMe = "Me";

bool weChatUser() {
  return MySocialManager::isChineseUser();
}

// The social kit's picture of the player, a sprite made from the stored file. A file that no
// longer exists makes no sprite: the layout's picture stays then.
void showPhoto(engine::Sprite* photo, const std::string& file) {
  if (!photo || file.empty()) return;
  engine::Sprite* made = engine::Sprite::create(file);
  // Only the texture is taken over, so the node placed by the layout stays in use and the
  // temporary sprite is dropped.
  if (made && made->getTexture()) photo->initWithTexture(made->getTexture());
}

void colourise(engine::LabelTTF* label, const std::string& text) {
  if (!label) return;
  label->setString(text);
  label->setColor(LabelStyle::kHighlightColor);
}

}  // namespace

void ShareArea::update(int level, engine::Ref* observer) {
  const int best = MyCCUserDefault::getLevelRecord(level).levelScore;
  std::string user;
  if (weChatUser()) {
    if (share) {
      share->setNormalImage(engine::Sprite::create("share_to_wx_icon_big.png"));
      share->setSelectedImage(engine::Sprite::create("share_to_wx_icon.png"));
    }
    user = kMe;
  } else {
    user = MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotFacebookName);
    if (user.empty()) user = kMe;
    showPhoto(userPhoto, MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotFacebookPhoto));
  }
  colourise(shareScore, std::to_string(best));
  colourise(shareUser, user);
  colourise(shareDesc, Texts::kShareToFacebook.str());
  colourise(earnDesc, Texts::kEarnFive.str());
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // The callback captures this area's address, so the area must not be moved or destroyed while it
  // is registered.
  center->addObserver(
      observer, [this](engine::Ref*) { onUpdateFBPhoto(); }, kPhotoNotification);
  center->addObserver(
      observer, [this](engine::Ref*) { onUpdateFBUserName(); }, kNameNotification);
}

void ShareArea::onUpdateFBPhoto() {
  showPhoto(userPhoto, MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotFacebookPhoto));
}

void ShareArea::onUpdateFBUserName() {
  const std::string name = MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotFacebookName);
  // An empty stored name leaves the shown text, and the colour set by update stays.
  if (!name.empty() && shareUser) shareUser->setString(name);
}

void ShareArea::stopObserving(engine::Ref* observer) {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // Removed by name, so other notifications the dialog observes are not touched.
  center->removeObserver(observer, kPhotoNotification);
  center->removeObserver(observer, kNameNotification);
}

void ShareArea::shareLevel(engine::Ref* dialog) {
  if (!weChatUser()) {
    MySocialManager::shareMySocialManager()->postMessageOnFacebookWall();
    return;
  }
  // A caller that is no node has no place to put the dialog, so nothing opens.
  auto* node = dynamic_cast<engine::Node*>(dialog);
  if (node && !WeChatDialog::sIsShowing) WeChatDialog::show(node, node->getZOrder() + 1);
}
