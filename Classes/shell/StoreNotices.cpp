/*
 * Turns the store's condition into message boxes in the player's language. install() hooks write
 * failures first, then looks at what the store found when it opened: a file moved aside, and a
 * limit that keeps it from being persistent. The two launch checks are independent, so both boxes
 * can appear in one launch. Later failures arrive through the handler, which shares one flag for
 * the whole run.
 */
#include "Classes/shell/StoreNotices.h"

#include <filesystem>
#include <string>

#include "Classes/shell/StringValue.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/UserDefault.h"

namespace {

using Limit = engine::UserDefault::Limit;

constexpr StringValue kNoticeTitle{"Progress not saved", "进度未保存"};
constexpr StringValue kReadOnly{
    "Your progress can't be saved here (read-only).\nWhat you win now is lost when the game closes.",
    "存档为只读，无法保存进度。\n本次获得的进度将在关闭游戏后丢失。"};
constexpr StringValue kNoSpace{
    "Your progress can't be saved: the disk is full.\nWhat you win now is lost when the game closes.",
    "磁盘已满，无法保存进度。\n本次获得的进度将在关闭游戏后丢失。"};
// Holds one "%s", the damaged file's name, filled in by limitNotice.
constexpr StringValue kDamagedCompanion{
    "Your progress can't be saved: a file beside it is damaged (%s).\nWhat you win now is lost when the "
    "game closes.",
    "存档旁的文件已损坏（%s），无法保存进度。\n本次获得的进度将在关闭游戏后丢失。"};
constexpr StringValue kUnwritable{
    "Your progress can't be saved: the save file can't be written.\nWhat you win now is lost when the game "
    "closes.",
    "存档无法写入，无法保存进度。\n本次获得的进度将在关闭游戏后丢失。"};
constexpr StringValue kWriteFailed{"Your progress could not be saved.\nCheck that the disk has free space.",
                                   "进度保存失败。\n请检查磁盘是否还有空间。"};
constexpr StringValue kResetTitle{"Progress reset", "进度已重置"};
// The first "%s" takes the file name and the second its folder. filled() works by position, so
// both languages must keep this order.
constexpr StringValue kMovedAside{
    "Your saved progress was damaged and could not be read, so the game starts afresh. The damaged file "
    "is kept as\n%s\nin %s",
    "存档已损坏，无法读取，游戏将重新开始。损坏的存档保留为\n%s\n位于 %s"};

// Set by the first failure box and cleared only by resetForTests().
bool gWriteFailureShown = false;

// The text with each "%s" replaced by the next of `values`.
std::string filled(const StringValue& text, std::initializer_list<std::string> values) {
  std::string out = text.str();
  std::size_t from = 0;
  for (const std::string& value : values) {
    const std::size_t at = out.find("%s", from);
    // Values beyond the last "%s" are dropped.
    if (at == std::string::npos) break;
    out.replace(at, 2, value);
    // Goes on after the inserted value, so a "%s" inside a file name is left as it is.
    from = at + value.size();
  }
  return out;
}

std::string limitNotice(const engine::UserDefault& store) {
  // Only the name is shown, without its folder, to keep the box short.
  const std::string file = std::filesystem::path(store.getLimitFile()).filename().string();
  switch (store.getLimit()) {
    case Limit::NoSpace:
      return kNoSpace.str();
    case Limit::DamagedCompanion:
      return filled(kDamagedCompanion, {file});
    case Limit::Unwritable:
      return kUnwritable.str();
    // Read-only has no case of its own: it shares this text with whatever limit is not listed
    // above.
    default:
      return kReadOnly.str();
  }
}

}  // namespace

void StoreNotices::install() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  engine::UserDefault::setWriteFailureHandler([](const std::string&) {
    // A full disk fails every write: one box says it, the log has each.
    if (gWriteFailureShown) return;
    gWriteFailureShown = true;
    engine::MessageBox::show(kWriteFailed.str(), kNoticeTitle.str());
  });
  const std::string& kept = store->getMovedAsidePath();
  if (!kept.empty()) {
    const std::filesystem::path path(kept);
    engine::MessageBox::show(filled(kMovedAside, {path.filename().string(), path.parent_path().string()}),
                             kResetTitle.str());
  }
  if (!store->isPersistent()) engine::MessageBox::show(limitNotice(*store), kNoticeTitle.str());
}

void StoreNotices::resetForTests() {
  gWriteFailureShown = false;
}
