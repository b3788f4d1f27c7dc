#include "Classes/shell/StoreNotices.h"

#include "Classes/shell/StringValue.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr StringValue kNoticeTitle{"Progress not saved", "进度未保存"};
constexpr StringValue kReadOnly{
    "Your saves can't be written here (the save file or its folder is read-only).\nYou can play on, "
    "but what you win now is lost when the game closes.",
    "存档无法写入（存档文件或文件夹为只读）。\n可以继续游戏，但关闭游戏后本次进度将丢失。"};
constexpr StringValue kWriteFailed{
    "Your progress could not be saved.\nCheck that the disk has free space and that no other "
    "program holds the save file.",
    "进度保存失败。\n请检查磁盘空间，以及是否有其他程序占用存档文件。"};

bool gWriteFailureShown = false;

}  // namespace

void StoreNotices::install() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  engine::UserDefault::setWriteFailureHandler([](const std::string&) {
    // A full disk fails every write: one box says it, the log has each.
    if (gWriteFailureShown) return;
    gWriteFailureShown = true;
    engine::MessageBox::show(kWriteFailed.str(), kNoticeTitle.str());
  });
  if (!store->isPersistent()) engine::MessageBox::show(kReadOnly.str(), kNoticeTitle.str());
}

void StoreNotices::resetForTests() {
  gWriteFailureShown = false;
}
