#pragma once

#include <string>

#include "engine/scene/MenuItemSprite.h"

namespace engine {

// A menu item whose images are pictures loaded by file name (Sprite::create).
class MenuItemImage : public MenuItemSprite {
 public:
  // An item with no pictures yet (layouts set them afterwards).
  static MenuItemImage* create();
  // Null when the normal picture cannot be loaded; an empty name means no such image.
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const MenuCallback& callback = {});
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile, const MenuCallback& callback = {});
  bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                     const std::string& disabledFile, const MenuCallback& callback);

 protected:
  MenuItemImage() = default;
};

}  // namespace engine
