/*
 * Connects the store's failure reports to message boxes in the player's language. install()
 * registers a handler for later write failures, then checks at once whether the store can persist
 * at all.
 */
#include "Classes/shell/StoreNotices.h"

#include "Classes/shell/StringValue.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr StringValue kNoticeTitle{"Progress not saved", "进度未保存"};
constexpr StringValue kReadOnly{
    "Your progress can't be saved here (read-only).\nWhat you win now is lost when the game closes.",
    "存档为只读，无法保存进度。\n本次获得的进度将在关闭游戏后丢失。"};
constexpr StringValue kWriteFailed{"Your progress could not be saved.\nCheck that the disk has free space.",
                                   "进度保存失败。\n请检查磁盘是否还有空间。"};

bool gWriteFailureShown = false;

}  // namespace

void StoreNotices::install() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  engine::UserDefault::setWriteFailureHandler([](const std::string&) {
    // A full disk fails every write: one box says it, the log has each.
    if (gWriteFailureShown) return;
    // Set before the box opens, so a failure reported during the call opens no second one.
    gWriteFailureShown = true;
    engine::MessageBox::show(kWriteFailed.str(), kNoticeTitle.str());
  });
  // Independent of the flag: this notice does not use up the write-failure one.
  if (!store->isPersistent()) engine::MessageBox::show(kReadOnly.str(), kNoticeTitle.str());
}

void StoreNotices::resetForTests() {
  gWriteFailureShown = false;
}
