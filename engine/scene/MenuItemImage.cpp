/*
 * Builds a MenuItemSprite from picture files: picture() turns each name into a Sprite, and
 * initWithImages() takes the resulting nodes as the item's images.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

namespace {
Node* picture(const std::string& file) {
  return file.empty() ? nullptr : Sprite::create(file);
}
}  // namespace

MenuItemImage* MenuItemImage::create() {
  auto* item = new MenuItemImage();
  // Three null images still succeed, because the image setters accept null.
  if (!item->initWithImages(nullptr, nullptr, nullptr, {})) {
    delete item;
    return nullptr;
  }
  item->autorelease();
  return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const MenuCallback& callback) {
  return create(normalFile, selectedFile, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const MenuCallback& callback) {
  auto* item = new MenuItemImage();
  if (!item->initWithFiles(normalFile, selectedFile, disabledFile, callback)) {
    delete item;
    return nullptr;
  }
  item->autorelease();
  return item;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, const MenuCallback& callback) {
  Node* normal = picture(normalFile);
  // The normal picture is required, as the item takes its size from it. A selected or disabled
  // picture that is unnamed or fails to load is passed on as null, and the item shows the normal
  // one in its place.
  if (!normal) return false;
  return initWithImages(normal, picture(selectedFile), picture(disabledFile), callback);
}

}  // namespace engine
