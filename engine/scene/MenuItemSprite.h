#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

// A menu item drawn by up to three nodes (normal, selected, disabled), shown one at a time.
// The item's content size is the normal image's; each image is a child at the item's origin.
// A missing selected image keeps the normal one while selected; a missing disabled image
// keeps the normal one while disabled.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                const MenuCallback& callback = {});
  static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback);
  bool initWithImages(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;
  void updateImages();

 private:
  void replaceImage(Node*& slot, Node* image);
  // Not retained separately: each image is held as a child.
  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
