/*
 * Tries a level's files one group after another (pictures, ball frames and shapes, container
 * shapes, bar layouts) and stops at the first that fails, giving back its name. The pictures,
 * frames and shapes are looked up through the shared caches, so a passed check also leaves the
 * pictures loaded. When a name comes back, refuse logs it, shows it to the player and keeps it for
 * lastRefusedFile.
 */
#include "Classes/play/PlayCheck.h"

#include "Classes/field/GB2ShapeCache.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/Json.h"

namespace {

constexpr const char* kBallAtlas = "image/ball_all.plist";
constexpr const char* kBallShapes = "image/ballsshape.plist";
constexpr const char* kMapShapes = "map/mapshapes.plist";

constexpr StringValue kDamagedTitle{"Damaged game files", "游戏文件损坏"};
constexpr StringValue kDamagedFile{
    "A file of the game is missing or damaged:\n%s\nReinstall the game to play this level.",
    "游戏文件缺失或损坏：\n%s\n请重新安装游戏后再玩这一关。"};

// Stays until the next refusal; a level that passes the check later does not clear it.
std::string gLastRefused;

// `loaded` is the texture the scene will take: one the cache already holds (decoded from this
// file before), or the picture decoded just now, refused (and logged by the image) where the
// scene's own load would fail.
bool pictureUsable(engine::Texture2D* loaded, PlayCheck::Pictures* held) {
  if (!loaded) return false;
  // The reference keeps the picture alive for as long as the caller keeps the list, even if the
  // cache lets go of it.
  if (held) held->emplace_back(loaded);
  return true;
}

bool fileExists(const std::string& name) {
  return !engine::FileUtils::getInstance()->fullPathForFilename(name).empty();
}

bool layoutReadable(const std::string& name) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(name);
  // An unresolved name is not read at all, and text that parses to anything but a JSON object
  // counts as unreadable.
  return !path.empty() && engine::JsonDocument::parse(files->getStringFromFile(path)).isObject();
}

}  // namespace

std::string PlayCheck::unusableFile(const LevelBean& level, Pictures* loaded) {
  // The frame and shape tests below only look into caches, so these must be filled first or an
  // intact file would be reported.
  PlayResources::ensureLoaded();
  const std::string& horoscope = level.getLevelHoroscopeName();
  const std::string background = GameScene::backgroundPicture(horoscope);
  // A missing file is refused here quietly; the refusal itself names it.
  if (!fileExists(background) || !pictureUsable(GameScene::backgroundTexture(horoscope), loaded))
    return background;
  const std::string walls = "map/" + level.getLevelMap() + ".png";
  if (!fileExists(walls) || !pictureUsable(engine::TextureCache::getInstance()->addImage(walls), loaded))
    return walls;

  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  for (int colour : level.getBallsColorType()) {
    if (colour < 0 || colour >= kColorCount) continue;  // the level reader refuses these
    if (!frames->spriteFrameByName(std::string(names[colour]) + ".png")) return kBallAtlas;
    if (!shapes->hasShape(names[colour])) return kBallShapes;
  }
  // The container needs two bodies: a map called map_1 must have both map_1 and map_1_foot.
  if (!shapes->hasShape(level.getLevelMap()) || !shapes->hasShape(level.getLevelMap() + "_foot"))
    return kMapShapes;

  for (const char* layout : {PropAndTargetBar::kLayoutPath, ChainsAndScoreBar::kLayoutPath}) {
    if (!layoutReadable(layout)) return layout;
  }
  return "";
}

void PlayCheck::refuse(int levelNum, const std::string& file) {
  gLastRefused = file;
  engine::logError("game scene: level " + std::to_string(levelNum) + " does not open: " + file +
                   " is missing or damaged");
  std::string text = kDamagedFile.str();
  const std::size_t at = text.find("%s");
  // Plain replacement, not a format call, so a percent sign in the file name stays ordinary text.
  if (at != std::string::npos) text.replace(at, 2, file);
  engine::MessageBox::show(text, kDamagedTitle.str());
}

const std::string& PlayCheck::lastRefusedFile() {
  return gLastRefused;
}
