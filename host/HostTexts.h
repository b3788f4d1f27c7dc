#pragma once

namespace host {

// A text of the host's own screens in English and Chinese; str() follows the game's language.
struct HostText {
  const char* en;
  const char* zh;
  const char* str() const;
};

namespace HostTexts {
inline constexpr HostText kDemoVideo{"DEMO VIDEO", "演示视频"};
inline constexpr HostText kDemoVideoNote{
    "No ads run on this computer.\nWatch to the end to earn 20 dragon eggs.",
    "这台电脑上没有广告。\n看完即可获得20颗龙蛋。"};
inline constexpr HostText kSecondsLeft{"%d s", "%d 秒"};
inline constexpr HostText kDemoWall{"DEMO OFFER WALL", "演示积分墙"};
inline constexpr HostText kDemoWallNote{"Demo offers: each pays its points once.",
                                        "演示任务：每项只奖励一次。"};
inline constexpr HostText kPoints{"Points: %lld", "积分: %lld"};
inline constexpr HostText kDone{"done", "已完成"};
}  // namespace HostTexts

}  // namespace host

namespace host::HostTexts {
// The demo wall's offers by id.
inline constexpr HostText kOfferTitles[] = {
    {"Demo offer: look up at the night sky", "演示任务：仰望夜空"},
    {"Demo offer: name three star signs", "演示任务：说出三个星座"},
    {"Demo offer: find the Great Bear", "演示任务：找到大熊座"},
};
}  // namespace host::HostTexts
