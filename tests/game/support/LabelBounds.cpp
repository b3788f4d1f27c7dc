#include "game/support/LabelBounds.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace GameTestSupport {

namespace {

// Rounding of whole-pixel layouts and anti-aliased edges: a point either way is not a fault.
constexpr float kSlack = 1;
// Lines that share less than this (square points) only touch at their cells' empty corners.
constexpr float kOverlapArea = 16;

struct Picture {
  engine::Rect box;
  const engine::Layer* layer;
  const engine::Node* parent;
};

struct Uncovered {
  engine::LabelTTF* label;
  engine::Rect lines;  // in the world
};

struct Drawn {
  engine::LabelTTF* label;
  engine::Rect lines;  // in the world
  const engine::Layer* layer;
};

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
         inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

float area(const engine::Rect& r) {
  return r.size.width * r.size.height;
}

float overlapArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return w > 0 && h > 0 ? w * h : 0;
}

engine::Rect worldBox(const engine::Node* node) {
  return node->nodeToWorldTransform().applyToRect(engine::Rect(engine::Vec2(), node->getContentSize()));
}

bool isPicture(const engine::Node* node) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && !dynamic_cast<const engine::LabelTTF*>(node) && sprite->getTexture() &&
         sprite->getContentSize().width > 0;
}

// The picture the label was put on (its nearest ancestor below its layer that is one), or null.
const engine::Sprite* pictureHolding(const engine::Node* label, const engine::Layer* layer) {
  for (const engine::Node* up = label->getParent(); up && up != layer; up = up->getParent())
    if (isPicture(up)) return static_cast<const engine::Sprite*>(up);
  return nullptr;
}

std::string describe(const engine::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", r.getMinX(), r.getMinY(), r.size.width,
                r.size.height);
  return text;
}

std::string quoted(const engine::LabelTTF* label) {
  std::string text = label->getString();
  std::replace(text.begin(), text.end(), '\n', '|');
  return "\"" + text + "\"";
}

class Walker {
 public:
  explicit Walker(const engine::Rect& screen) : screen(screen) {}

  void walk(engine::Node* node, const engine::Layer* layer, bool scrolled = false) {
    if (!node->isVisible() || node->getOpacity() == 0) return;
    scrolled = scrolled || dynamic_cast<engine::ScrollView*>(node);
    if (auto* own = dynamic_cast<const engine::Layer*>(node)) layer = own;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
      if (!label->getString().empty()) check(label, layer, scrolled);
    } else if (isPicture(node)) {
      const engine::Rect box = worldBox(node);
      pictures.push_back({box, layer, node->getParent()});
      // A picture drawn after a label beside it (the same parent) hides what it covers.
      for (const Uncovered& earlier : coveredBy)
        if (earlier.label->getParent() == node->getParent() && overlapArea(earlier.lines, box) > kOverlapArea)
          faults.push_back(quoted(earlier.label) + ": its lines " + describe(earlier.lines) +
                           " are covered by a picture " + describe(box));
    }
    for (engine::Node* child : node->getChildren()) walk(child, layer, scrolled);
  }

  std::vector<std::string> faults;

 private:
  // `scrolled`: in a scroll view, where a label may stand partly out of the screen.
  void check(engine::LabelTTF* label, const engine::Layer* layer, bool scrolled) {
    const engine::TextMetrics& metrics = label->getTextMetrics();
    const engine::Rect own = label->getTextRect();
    const engine::Size box = label->getDimensions();
    if (box.width > 0 && box.height > 0 &&
        !inside(own, engine::Rect(engine::Vec2(), label->getContentSize())))
      faults.push_back(quoted(label) + ": its lines " + describe(own) + " pass its box " +
                       describe(engine::Rect(engine::Vec2(), label->getContentSize())));
    if (metrics.brokenWord) faults.push_back(quoted(label) + ": a word broken between its letters");
    if (metrics.loneLastWord) faults.push_back(quoted(label) + ": one word alone on a last line");

    const engine::Rect lines = label->nodeToWorldTransform().applyToRect(own);
    if (!lines.intersectsRect(screen)) return;  // not seen
    const engine::Vec2 middle(lines.getMidX(), lines.getMidY());
    if (const engine::Sprite* holder = pictureHolding(label, layer)) {
      if (!inside(lines, worldBox(holder)))
        faults.push_back(quoted(label) + ": its lines " + describe(lines) + " pass the picture it is on " +
                         describe(worldBox(holder)));
    } else {
      // Standing on its layer: some picture under it must hold all of its lines.
      const engine::Rect* under = nullptr;
      bool held = false;
      for (const Picture& picture : pictures) {
        if (picture.layer != layer || !picture.box.containsPoint(middle)) continue;
        held = held || inside(lines, picture.box);
        if (!under || area(picture.box) > area(*under)) under = &picture.box;
      }
      if (under && !held)
        faults.push_back(quoted(label) + ": its lines " + describe(lines) + " pass its panel " +
                         describe(*under));
    }
    // In a row of pictures and texts on a panel (the same parent picture), a label stands on a
    // picture wholly or clear of it.
    for (const Picture& picture : pictures)
      if (isPicture(label->getParent()) && picture.parent == label->getParent() &&
          overlapArea(lines, picture.box) > kOverlapArea && !inside(lines, picture.box))
        faults.push_back(quoted(label) + ": its lines " + describe(lines) +
                         " run over the edge of a picture " + describe(picture.box));
    coveredBy.push_back({label, lines});
    if (!scrolled && !inside(lines, screen))
      faults.push_back(quoted(label) + ": off the screen " + describe(lines));
    for (const Drawn& other : drawn) {
      if (other.layer == layer && overlapArea(other.lines, lines) > kOverlapArea)
        faults.push_back(quoted(label) + " " + describe(lines) + " runs into " + quoted(other.label) + " " +
                         describe(other.lines));
    }
    drawn.push_back({label, lines, layer});
  }

  engine::Rect screen;
  std::vector<Picture> pictures;
  std::vector<Drawn> drawn;
  std::vector<Uncovered> coveredBy;  // labels a later picture beside them could cover
};

}  // namespace

std::vector<std::string> labelFaults(engine::Node* root, const engine::Rect& screen) {
  Walker walker(screen);
  if (root) walker.walk(root, nullptr);
  return walker.faults;
}

}  // namespace GameTestSupport
