#pragma once

namespace engine {
class LabelTTF;
class MenuItemImage;
class Ref;
class Sprite;
}  // namespace engine

// The share area of the pass level and level detail dialogs: the best score of a level, the
// player's name and photo, the share button's pictures, and the two profile notifications.
struct ShareArea {
  static constexpr const char* kPhotoNotification = "onUpdateFBPhoto";
  static constexpr const char* kNameNotification = "onUpdateFBUserName";

  engine::Sprite* userPhoto = nullptr;  // the dialog's bound members; not owned here
  engine::LabelTTF* shareDesc = nullptr;
  engine::LabelTTF* shareScore = nullptr;
  engine::LabelTTF* shareUser = nullptr;
  engine::MenuItemImage* share = nullptr;
  engine::LabelTTF* earnDesc = nullptr;

  // Fills the area for the level and makes `observer` hear the two notifications.
  void update(int level, engine::Ref* observer);
  void onUpdateFBPhoto();
  void onUpdateFBUserName();
  static void stopObserving(engine::Ref* observer);
  // The share button: a wall post of the current level's result, or for the WeChat user the
  // WeChat dialog over `dialog` at its z + 1.
  static void shareLevel(engine::Ref* dialog);
};
