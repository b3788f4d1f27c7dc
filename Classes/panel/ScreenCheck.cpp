/*
 * Loads the pictures and sprite sheets a screen names before that screen opens, and tells the
 * player when one cannot be used. The check walks the files in order and stops at the first bad
 * one; ready passes that name on to refuse, which records, logs and shows it. Layout loading calls
 * refuse directly with the file it found. The last refused name and the running count are state
 * that only refuse changes.
 */
#include "Classes/panel/ScreenCheck.h"

#include "Classes/shell/StringValue.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/MessageBox.h"

namespace {

constexpr StringValue kDamagedTitle{"Damaged game files", "游戏文件损坏"};
constexpr StringValue kDamagedFile{
    "A file of the game is missing or damaged:\n%s\nReinstall the game to play.",
    "游戏文件缺失或损坏：\n%s\n请重新安装游戏后再玩。"};

std::string gLastRefused;
int gRefusals = 0;

bool endsWith(const std::string& s, const char* suffix) {
  const std::string tail(suffix);
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "" when usable, else the file at fault.
std::string unusable(const std::string& file, ScreenCheck::Pictures* held) {
  // A sheet already loaded counts as usable without a second read. When the frame cache names no
  // culprit of its own, the sheet itself is blamed.
  if (endsWith(file, ".plist")) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (frames->isSpriteFramesWithFileLoaded(file) || frames->addSpriteFramesWithFile(file)) return "";
    return frames->lastUnusableFile().empty() ? file : frames->lastUnusableFile();
  }
  // A missing file is refused quietly here; the refusal itself names it.
  if (engine::FileUtils::getInstance()->fullPathForFilename(file).empty()) return file;
  engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(file);
  if (!picture) return file;
  // Only pictures are held for the caller; a sheet has returned before this point.
  if (held) held->emplace_back(picture);
  return "";
}

}  // namespace

std::string ScreenCheck::firstUnusable(std::initializer_list<std::string> files, Pictures* held) {
  for (const std::string& file : files) {
    const std::string bad = unusable(file, held);
    if (!bad.empty()) return bad;
  }
  return "";
}

bool ScreenCheck::ready(const std::string& screen, std::initializer_list<std::string> files, Pictures* held) {
  const std::string bad = firstUnusable(files, held);
  if (bad.empty()) return true;
  refuse(screen, bad);
  return false;
}

void ScreenCheck::refuse(const std::string& screen, const std::string& file) {
  // Name and count change before the check for an open box, so a repeated refusal still counts and
  // logs even when no second box appears.
  gLastRefused = file;
  ++gRefusals;
  engine::logError(screen + " does not open: " + file + " is missing or damaged");
  std::string text = kDamagedFile.str();
  const std::size_t at = text.find("%s");
  // Plain replacement instead of formatting, so a percent sign in a file name stays as it is.
  if (at != std::string::npos) text.replace(at, 2, file);
  // A screen asked for again while its box is still up gets no second box.
  const engine::MessageBox::Record box{kDamagedTitle.str(), text};
  // The text includes the file name, so a different damaged file still gets its own box.
  for (const engine::MessageBox::Record& open : engine::MessageBox::open()) {
    if (open == box) return;
  }
  engine::MessageBox::show(text, kDamagedTitle.str());
}

const std::string& ScreenCheck::lastRefusedFile() {
  return gLastRefused;
}

int ScreenCheck::refusalCount() {
  return gRefusals;
}
