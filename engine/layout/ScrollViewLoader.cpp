/*
 * Creates scroll views and separates their two sizes: "size" is the visible window and
 * "containerSize" the area that scrolls. Children are routed into the container, so LayoutReader
 * also measures their relative values against the container's size.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/ScrollView.h"

namespace engine {

ScrollViewLoader* ScrollViewLoader::loader() {
  auto* l = new ScrollViewLoader();
  l->autorelease();
  return l;
}

Node* ScrollViewLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return ScrollView::create();
}

void ScrollViewLoader::applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) {
  auto* view = dynamic_cast<ScrollView*>(node);
  // A node of another kind still gets the layer properties, with "size" in its ordinary meaning.
  if (!view) {
    LayerLoader::applyProperties(node, props, reader);
    return;
  }
  // The common properties would size the container (a scroll view's content size is its
  // container's), so the view size is taken first and the container sized after.
  const Size viewSize = props.getSize("size", view->getViewSize());
  // This applies "size" as the content size, which the two calls below then put right. With size
  // 300x200 and containerSize 300x800, the view ends at 300x200 and the container at 300x800.
  LayerLoader::applyProperties(node, props, reader);
  view->setViewSize(viewSize);
  // Without "containerSize" the container is exactly as large as the view.
  view->setContentSize(props.getSize("containerSize", viewSize));

  const std::string direction = props.getString("direction", "vertical");
  if (direction == "horizontal") {
    view->setDirection(ScrollView::Direction::Horizontal);
  } else if (direction == "both") {
    view->setDirection(ScrollView::Direction::Both);
  } else {
    // An unknown direction only warns; the layout still loads.
    if (direction != "vertical") props.warn("'direction' " + direction + " is unknown; taken as vertical");
    view->setDirection(ScrollView::Direction::Vertical);
  }
  view->setBounceable(props.getBool("bounces", view->isBounceable()));
  view->setClippingToBounds(props.getBool("clipToBounds", view->isClippingToBounds()));
  view->setTouchPriority(props.getInt("touchPriority", view->getTouchPriority()));
  // Set after both sizes and the direction, and only when the file gives an offset.
  if (props.has("contentOffset")) view->setContentOffset(props.getVec2("contentOffset", Vec2::zero()));
}

Node* ScrollViewLoader::childParent(Node* node) {
  auto* view = dynamic_cast<ScrollView*>(node);
  return view ? view->getContainer() : node;
}

}  // namespace engine
