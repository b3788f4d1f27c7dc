#include "engine/scene/MessageBox.h"

#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

std::vector<MessageBox::Record>& records() {
  static std::vector<MessageBox::Record> list;
  return list;
}

const char kFont[] = "fonts/Marker Felt.ttf";
constexpr float kPanelWidth = 500, kPanelHeight = 320;
// The message's place in a panel of that height: from above the button up to below the title.
constexpr float kMessageHeight = 150, kMessageBottom = 90;

// The dimmed backdrop: claims every touch so nothing below the box can be touched.
class Backdrop : public LayerColor {
 public:
  static Backdrop* create() {
    auto* b = new Backdrop();
    if (!b->initWithColor(Color4B(0, 0, 0, 150))) {
      delete b;
      return nullptr;
    }
    b->autorelease();
    return b;
  }
  bool onTouchBegan(Touch*) override { return true; }
  bool claimsEveryTouch() const override { return true; }

 private:
  Backdrop() = default;
};

// Boxes on screen, oldest first. They belong to no scene: a box shown while a scene change is
// pending (a bonus announced by the loaded hook of the scene about to come) moves to the new
// scene instead of leaving with the old one.
std::vector<RefPtr<Backdrop>>& openBoxes() {
  static std::vector<RefPtr<Backdrop>> boxes;
  return boxes;
}

// What each open box says, in the order of openBoxes().
std::vector<MessageBox::Record>& openRecords() {
  static std::vector<MessageBox::Record> list;
  return list;
}

const char kFollowKey[] = "engine.MessageBox.follow";

void followRunningScene(float /*dt*/);

void keepFollowing() {
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  if (openBoxes().empty()) {
    scheduler->unschedule(kFollowKey, &openBoxes());
  } else if (!scheduler->isScheduled(kFollowKey, &openBoxes())) {
    scheduler->schedule(&followRunningScene, &openBoxes(), kFollowKey, 0, false);
  }
}

void attach(Backdrop* box, Scene* scene) {
  if (box->getParent() == scene) return;
  if (box->getParent()) box->removeFromParentAndCleanup(false);
  scene->addChild(box, MessageBox::kZOrder);
}

// Every frame while boxes are open: keep them on whichever scene is running.
void followRunningScene(float /*dt*/) {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  // A copy: attaching runs onEnter, which may show or close boxes.
  const std::vector<RefPtr<Backdrop>> boxes = openBoxes();
  for (const RefPtr<Backdrop>& box : boxes) attach(box.get(), scene);
}

void closeBox(Backdrop* box) {
  RefPtr<Backdrop> keep(box);
  auto& boxes = openBoxes();
  const auto it = std::find(boxes.begin(), boxes.end(), box);
  if (it != boxes.end()) {
    openRecords().erase(openRecords().begin() + (it - boxes.begin()));
    boxes.erase(it);
  }
  box->removeFromParent();
  keepFollowing();
}

Node* buttonFace(const Color4B& fill) {
  LayerColor* face = LayerColor::create(fill, 160, 60);
  LabelTTF* text = LabelTTF::create("OK", kFont, 32);
  if (text) {
    text->setPosition(Vec2(80, 30));
    face->addChild(text);
  }
  return face;
}

void buildOverlay(Scene* scene, const std::string& message, const std::string& title) {
  Backdrop* backdrop = Backdrop::create();
  if (!backdrop) return;
  backdrop->setTouchPriority(MessageBox::kTouchPriority + 1);
  backdrop->setSwallowsTouches(true);
  backdrop->setTouchEnabled(true);

  // The message wrapped to the panel's width; a message taller than its place (a long file
  // name) makes the panel taller, never spills out of it.
  LabelTTF* m = LabelTTF::create(message, kFont, 28, Size(kPanelWidth - 60, 0), TextHAlignment::Center,
                                 TextVAlignment::Center);
  const float textHeight = m ? m->getContentSize().height : 0;
  if (m && textHeight <= kMessageHeight) m->setDimensions(Size(kPanelWidth - 60, kMessageHeight));
  const float messageHeight = std::max(kMessageHeight, textHeight);
  const float panelHeight = kPanelHeight - kMessageHeight + messageHeight;

  // A gold rim around a night-blue panel, centred in the visible area.
  const Vec2 centre = Director::getInstance()->getVisibleOrigin() +
                      Vec2(Director::getInstance()->getVisibleSize().width / 2,
                           Director::getInstance()->getVisibleSize().height / 2);
  LayerColor* rim = LayerColor::create(Color4B(214, 170, 70, 255), kPanelWidth + 8, panelHeight + 8);
  rim->ignoreAnchorPointForPosition(false);
  rim->setAnchorPoint(Vec2(0.5f, 0.5f));
  rim->setPosition(centre);
  backdrop->addChild(rim);
  LayerColor* panel = LayerColor::create(Color4B(24, 30, 64, 255), kPanelWidth, panelHeight);
  panel->setPosition(Vec2(4, 4));
  rim->addChild(panel);

  if (LabelTTF* t = LabelTTF::create(title, kFont, 36)) {
    t->setColor(Color3B(255, 220, 120));
    t->setPosition(Vec2(kPanelWidth / 2, panelHeight - 45));
    panel->addChild(t);
  }
  if (m) {
    m->setPosition(Vec2(kPanelWidth / 2, kMessageBottom + messageHeight / 2));
    panel->addChild(m);
  }

  MenuItemSprite* ok =
      MenuItemSprite::create(buttonFace(Color4B(214, 170, 70, 255)), buttonFace(Color4B(150, 110, 40, 255)),
                             [backdrop](Ref*) { closeBox(backdrop); });
  ok->setPosition(Vec2(kPanelWidth / 2, 55));
  ok->setSelectorName(MessageBox::kOkSelector);
  Menu* menu = Menu::create();
  menu->setTouchPriority(MessageBox::kTouchPriority);
  menu->addChild(ok);
  panel->addChild(menu);

  openBoxes().push_back(backdrop);
  openRecords().push_back({title, message});
  // Before the first scene runs (an award announced as the first scene is built), the box
  // waits for it. Boxes still waiting join the scene first, so the newest is drawn on top and
  // takes the touches first, as open() says.
  if (scene) {
    const std::vector<RefPtr<Backdrop>> boxes = openBoxes();
    for (const RefPtr<Backdrop>& box : boxes) attach(box.get(), scene);
  }
  keepFollowing();
}

}  // namespace

MessageBox::MessageBox(const std::string& message, const std::string& title) {
  show(message, title);
}

void MessageBox::show(const std::string& message, const std::string& title) {
  records().push_back({title, message});
  // Headless too: the box is not drawn there, but it takes touches until its OK is pressed,
  // so a script meets it as a player does.
  if (!currentBackend()) return;
  buildOverlay(Director::getInstance()->getRunningScene(), message, title);
}

const std::vector<MessageBox::Record>& MessageBox::shown() {
  return records();
}

void MessageBox::clearShown() {
  records().clear();
  closeAll();
}

void MessageBox::closeAll() {
  while (!openBoxes().empty()) closeBox(openBoxes().back().get());
}

const std::vector<MessageBox::Record>& MessageBox::open() {
  return openRecords();
}

int MessageBox::openCount() {
  return static_cast<int>(openBoxes().size());
}

}  // namespace engine
