/*
 * Holds the game's on-screen texts as compile-time pairs and picks one side of a pair when it is
 * asked for. The pairs themselves know no language: str() asks isChinese(), which settles the
 * answer for the run, and returns one of the two stored pointers. Some texts are printf formats,
 * and there both languages must take the same arguments in the same order, since the caller passes
 * them without knowing which side it got. kAll is kept by hand: a pair added to the table is not
 * walked by it until its address is added there too.
 */
#pragma once

// One on-screen text in English and Chinese; str() picks the language decided once per run.
// Both texts are string literals: a pair owns nothing and can be a compile-time constant, so
// the whole table exists before any code runs.
class StringValue {
 public:
  // Stores the pointers and copies no characters, so whatever is passed must live as long as the
  // pair does; string literals do.
  constexpr StringValue(const char* english, const char* chinese) : english_(english), chinese_(chinese) {}

  // The text in the run's language; never null.
  const char* str() const;
  // These two give a fixed side without asking the device or settling the run's language, as str()
  // would.
  const char* english() const { return english_; }
  const char* chinese() const { return chinese_; }

  // Whether this run shows Chinese. The device is asked on the first call only, so the texts
  // never change language while the game runs.
  static bool isChinese();
  // Tests only: forget the remembered answer so the next call asks the device again.
  static void resetLanguageForTests();

 private:
  // Not owned and not checked: str() is never null only because each pair in the table is given
  // two literals.
  const char* english_;
  const char* chinese_;
};

// The text table: one constant per pair.
namespace Texts {
// Rewards and message boxes.
inline constexpr StringValue kRateReward{"You've just earned 20 dragon eggs!", "获得评价奖励20颗龙蛋!"};
inline constexpr StringValue kCongratulations{"Congratulations!", "恭喜!"};
// Takes a double and prints it without decimals, and "%%" prints one percent sign: 41.6 gives
// "Loading...42%". An int argument would not match the format.
inline constexpr StringValue kLoadingProgress{"Loading...%.0f%%", "加载中...%.0f%%"};
// The 5 is part of the text in both languages, so changing the award means changing both sides
// here.
inline constexpr StringValue kDailyAward{"Daily awards 5 dragon eggs!", "获得日奖励5颗龙蛋!"};
// The same number is written out again in kEarnFive; the two should change together.
inline constexpr StringValue kShareReward{"You've just earned 5 dragon eggs!", "获得分享奖励5颗龙蛋!"};
// The 4 is plain text, not worked out from kPropCount.
inline constexpr StringValue kNewUserAward{"New user award 4 items, Go and enjoy the game!",
                                           "新用户奖励4个道具，赶紧开始游戏吧!"};

// First-play tutorial pages.
inline constexpr StringValue kGuideChains{
    "Click any bunch of 2 or\n more starbead of\n the same color to crush them.",
    "匹配两个或者更多相同\n颜色的starbead消除它们."};
inline constexpr StringValue kGuideIceBall{"Click to crush ice starbeads.", "点击消除被冰封的starbead."};
// Same English text as kGuideIceBall, different Chinese text: the second ice-ball page.
inline constexpr StringValue kGuideIceBallTwo{"Click to crush ice starbeads.",
                                              "同时消除两个被冰封的starbead."};
// The Chinese says "fire dragon ball", sharing its name with the Fire Dragon prop, though this
// page is about a ball on the field.
inline constexpr StringValue kGuideFireBall{"Click to crush fire starbeads.", "点击爆炸火龙球."};
inline constexpr StringValue kGuideMeteorBall{"Click to crush meteor starbeads.", "点击激发流星球."};
// The Chinese calls this the one-way lightning ball, which sets it apart from the cross lightning
// ball of the next text.
inline constexpr StringValue kGuideLightningBall{"Click to crush lightning balls.", "点击激发单向闪电球."};
inline constexpr StringValue kGuideCrossLightningBall{"Click to crush cross lightning balls.",
                                                      "点击激发十字闪电球."};

// Prop tutorials.
inline constexpr StringValue kGuideCancelFireDragon{"Click here to cancel use Fire Dragon!",
                                                    "点击下面区域取消火龙道具."};
// Each prop has two prompts, one for cancelling it and one for using it, so wording changes
// usually come in pairs.
inline constexpr StringValue kGuideUseFireDragon{"Click any balls to use Fire Dragon!",
                                                 "点击任意starbead使用火龙道具."};
// The English says "here" but the Chinese says "the area below", so this prompt has to stand above
// the place that cancels. The other cancel prompts are worded the same way.
inline constexpr StringValue kGuideCancelMagicFinger{"Click here to cancel use Magic Finger!",
                                                     "点击下面区域取消魔法手指."};
// Only the Chinese side names the limit of 10 beads. A new limit would touch this side, and both
// sides of kBuyDescMagicFinger and kUseDescMagicFinger.
inline constexpr StringValue kGuideUseMagicFinger{"Drag on same balls to use Magic Finger!",
                                                  "拖拽手指连接10个颜色相同的starbead."};
inline constexpr StringValue kGuideCancelMagicBrush{"Click here to cancel use Magic Brush!",
                                                    "点击下面区域取消魔法刷."};
// As with the Magic Finger, the limit of 10 is in the Chinese only; the Chinese also says that the
// beads must be neighbours.
inline constexpr StringValue kGuideUseMagicBrush{"Drag on any balls to use Magic Brush!",
                                                 "拖拽刷子连接10个任意相邻的starbead."};
inline constexpr StringValue kGuideCancelExtraMoves{"Click here to cancel use Extra Moves!",
                                                    "点击下面区域取消额外步数."};
// The prop takes effect by a click on the field, so the prompt asks for a bead although any one
// will do.
inline constexpr StringValue kGuideUseExtraMoves{"Click any balls to use Extra Moves!",
                                                 "点击任意starbead使用额外步数."};

// Prop titles and descriptions of the buy dialog.
inline constexpr StringValue kPropTitleExtraMoves{"Extra Moves", "额外步数"};
// The amounts, 5 moves or 15 seconds, are written out here and in kUseDescExtraMoves, in both
// languages.
inline constexpr StringValue kBuyDescExtraMoves{
    "5 extra moves or 15 extra seconds that you can use during this game to finish off the last "
    "remaining starbeads!",
    "增加5步或者15秒，在游戏期间使用完成关卡目标。"};
inline constexpr StringValue kPropTitleMagicFinger{"Magic Finger", "魔法手指"};
// The Chinese adds that distance does not matter. This is the difference from the Magic Brush: the
// finger needs one colour, the brush needs neighbours.
inline constexpr StringValue kBuyDescMagicFinger{
    "Magic Fingers that you can use during this game to connect crush up to 10 the same color "
    "starbeads!",
    "魔法手指可以连接消除最多10个相同颜色的starbead，不受距离限制哦。"};
inline constexpr StringValue kPropTitleFireDragon{"Fire Dragon", "火龙道具"};
// Gives no number of beads on either side, unlike the finger and the brush.
inline constexpr StringValue kBuyDescFireDragon{
    "Fire Dragon that you can use to crush a bunch of starbeads, you're just a simple click on any "
    "starbead!",
    "火龙可以炸掉一大片的starbead，你只需轻轻点击任意starbead即可。"};
inline constexpr StringValue kPropTitleMagicBrush{"Magic Brush", "魔法刷"};
// The Chinese spells out the brush's rule: up to 10 adjacent beads of any colour.
inline constexpr StringValue kBuyDescMagicBrush{
    "Magic Brush that you can use during this game to connect crush up to 10 starbeads!",
    "魔法刷可以连接消除最多10个任意相邻的starbead，不受颜色限制哦。"};

// Prop descriptions of the use-prop dialog.
inline constexpr StringValue kUseDescExtraMoves{
    "5 extra moves or 15 extra seconds to help you finish off the last remaining starbead in this "
    "game!",
    "增加5步或者15秒，在游戏期间使用完成关卡目标。"};
// The Chinese is the same as in kBuyDescMagicFinger while the English is reworded, so a correction
// to the Chinese belongs in both places. This holds for all four props.
inline constexpr StringValue kUseDescMagicFinger{
    "Magic fingers to help you crush up to 10 the same color starbead in this game!",
    "魔法手指可以连接消除最多10个相同颜色的starbead，不受距离限制哦。"};
inline constexpr StringValue kUseDescFireDragon{
    "Fire Dragon to help you crush a bunch of starbead in this game!",
    "火龙可以炸掉一大片的starbead，你只需轻轻点击任意starbead即可。"};
inline constexpr StringValue kUseDescMagicBrush{
    "Magic brush to help you crush up to 10 starbead in this game!",
    "魔法刷可以连接消除最多10个任意相邻的starbead，不受颜色限制哦。"};

// Buy dialog.
inline constexpr StringValue kPrice{"PRICE:", "价格:"};
// The Chinese says "your dragon eggs", while the English leaves the noun out. Like kPrice it has
// no placeholder, so the amount is not part of the text.
inline constexpr StringValue kYourEggs{"YOUR:", "你的龙蛋:"};

// Level titles, targets and sharing.
inline constexpr StringValue kLevelTitle{"Level %d", "关卡 %d"};
// Takes one int and puts it on a line of its own: 5000 shows "Target Score:" with "5000" below.
// kTarget is the form for a single line.
inline constexpr StringValue kTargetScoreLines{"Target Score:\n%d", "目标分:\n%d"};
inline constexpr StringValue kClearAllIce{"Clear all ice ball", "清除所有冰封starbead"};
// The Chinese uses the word for mascots, as kReasonGoods does, where the English there speaks of
// goods in general.
inline constexpr StringValue kCollect{"Collect:", "收集吉祥物:"};
// Not a plain translation: the English names Facebook and the Chinese names WeChat. The language
// alone decides which one the player reads.
inline constexpr StringValue kShareToFacebook{"Share to Facebook!", "分享游戏到微信!"};
// The 5 is the share reward that kShareReward announces.
inline constexpr StringValue kEarnFive{"Earn 5", "奖励5颗"};
inline constexpr StringValue kScore{"Score:", "分数:"};
inline constexpr StringValue kRewards{"Rewards:", "奖励:"};

// Game over dialog.
inline constexpr StringValue kYouFailed{"You failed!", "你失败了!"};
inline constexpr StringValue kReasonQuit{"You pressed the quit button!", "你按下了退出按钮!"};
// This reason and the two after it mirror the level's goals: score, ice and goods.
inline constexpr StringValue kReasonScore{"You didn't reach the target score.", "没有达到目标分数!"};
inline constexpr StringValue kReasonIce{"You didn't clear all ice ball.", "没有清除掉所有冰封starbead!"};
inline constexpr StringValue kReasonGoods{"You didn't collect all goods.", "没有收集完所有吉祥物!"};

// Out-of-chains dialog.
inline constexpr StringValue kOutOfMoves{"Out Of Moves", "使用额外道具"};
inline constexpr StringValue kLevelProgress{"LevelProgress", "关卡进度"};
// Takes two ints, the score first and the target second: 1200 and 3000 give "Score: 1200/3000".
inline constexpr StringValue kScoreOfTarget{"Score: %d/%d", "分数: %d/%d"};

// Bars.
inline constexpr StringValue kTimes{"Times:", "时间:"};
// The counterpart of kTimes, for counting moves instead of time.
inline constexpr StringValue kMoves{"Moves:", "步数:"};
// Takes one int. The Chinese has no space after the colon, so the text should not be split at one.
inline constexpr StringValue kTarget{"Target: %d", "目标分:%d"};

// Play field announcements.
inline constexpr StringValue kReady{"Ready!", "准备!"};
inline constexpr StringValue kGo{"Go!", "开始!"};
inline constexpr StringValue kLevelCompleted{"Level Completed!", "关卡完成!"};
// The keys and gamepad buttons, one line under each of the help's eleven pages. Not in kAll:
// the table is the phone game's own, and these name the desktop's keys.
inline constexpr StringValue kKeysCursor{
    "Keys: the arrows move the bead cursor, Enter or Space crushes its group. Gamepad: D-pad or "
    "left stick, then A.",
    "键盘：方向键移动光标，回车或空格消除光标所在的一组。手柄：方向键或左摇杆，再按 A。"};
// Tab and X step forward, Shift+Tab and Y step back; Escape and B leave the page or dialog.
inline constexpr StringValue kKeysButtons{
    "Keys: Tab and Shift+Tab step through the buttons, Escape goes back. Gamepad: X and Y step, B "
    "goes back.",
    "键盘：Tab 和 Shift+Tab 在按钮间切换，Esc 返回。手柄：X 和 Y 切换，B 返回。"};
inline constexpr StringValue kKeysEdge{
    "Keys: Tab leaves the field for the buttons around it, an arrow towards the field comes back. "
    "Gamepad: X, and the D-pad.",
    "键盘：Tab 离开场地到周围的按钮上，朝场地的方向键回到场地。手柄：X 和方向键。"};
inline constexpr StringValue kKeysReward{
    "Keys: put the cursor on a reward bead and press Enter to set it off. Gamepad: A.",
    "键盘：把光标移到奖励球上，按回车引爆它。手柄：按 A。"};
// Escape has a second meaning here: during a level it opens the settings, while kKeysButtons
// describes it as going back.
inline constexpr StringValue kKeysSettings{
    "Keys: Escape pauses the level and opens the settings. Gamepad: Start.",
    "键盘：Esc 暂停并打开设置。手柄：按 Start。"};
inline constexpr StringValue kKeysMap{
    "Keys: on the map the arrows walk the open levels, Home and End go to its ends. Gamepad: D-pad.",
    "键盘：在地图上方向键沿路线走过已开的关卡，Home 和 End 到两头。手柄：方向键。"};
// The order is the same for keys and gamepad: 1 is LB, 2 is LT, 3 is RT and 4 is RB. The four
// texts that follow repeat these one by one, so a changed binding has to be changed here and
// there.
inline constexpr StringValue kKeysProps{
    "Keys: 1 to 4 take the props, left to right. Gamepad: LB, LT, RT and RB.",
    "键盘：1 到 4 从左到右使用道具。手柄：LB、LT、RT、RB。"};
// The digits in these four texts equal the prop type ids: 1 is kPropFireDragon, and 4 is
// kPropMoreChains, shown to the player as Extra Moves.
inline constexpr StringValue kKeysFireDragon{
    "Keys: 1 (gamepad: LB) takes the Fire Dragon; choose a bead with the cursor and press Enter.",
    "键盘：按 1（手柄 LB）使用火龙，用光标选一个球，按回车。"};
// Enter does two jobs, starting the chain and then crushing it, with the arrows in between in
// place of a drag.
inline constexpr StringValue kKeysMagicFinger{
    "Keys: 2 (gamepad: LT) takes the Magic Finger; Enter starts the chain, the arrows draw it, "
    "Enter again crushes.",
    "键盘：按 2（手柄 LT）使用魔法手指：回车开始连线，方向键连下去，再按回车消除。"};
inline constexpr StringValue kKeysMagicBrush{
    "Keys: 3 (gamepad: RT) takes the Magic Brush; Enter starts the chain, the arrows draw it, "
    "Enter again crushes.",
    "键盘：按 3（手柄 RT）使用魔法刷：回车开始连线，方向键连下去，再按回车消除。"};
// Needs no chain: one Enter on a bead is enough, and which bead it is makes no difference.
inline constexpr StringValue kKeysExtraMoves{
    "Keys: 4 (gamepad: RB) takes the Extra Moves; then press Enter on any bead.",
    "键盘：按 4（手柄 RB）使用额外步数，再在任意球上按回车。"};
// A play field text again, not a line about keys, and unlike the lines just above it is listed in
// kAll.
inline constexpr StringValue kNoMoreCrush{"No more crush starbead!", "没有可以消除的starbead!"};

// After buying a prop.
inline constexpr StringValue kBoughtExtraMoves{"You've just buy 1 Extra Moves", "你刚刚购买了1个额外道具"};
// The count of 1 is part of the text, so these messages fit only a purchase of a single prop.
inline constexpr StringValue kBoughtMagicFinger{"You've just buy 1 Magic Finger", "你刚刚购买了1个魔法手指"};
inline constexpr StringValue kBoughtFireDragon{"You've just buy 1 Fire Dragon", "你刚刚购买了1个火龙道具"};
inline constexpr StringValue kBoughtMagicBrush{"You've just buy 1 Magic Brush", "你刚刚购买了1个魔法刷"};

// Rewarded video.
inline constexpr StringValue kWatchVideo{"Watch video to earn %d", "观看视频赚取%d"};
// The prop store's button to the offer wall. Not in kAll: the table is the phone game's own, and
// this button is the desktop's place for the wall.
inline constexpr StringValue kFreeEggs{"Free eggs", "免费龙蛋"};

// Every pair above, in table order (for tests and tools that walk the table).
inline constexpr const StringValue* kAll[] = {&kRateReward,
                                              &kCongratulations,
                                              &kLoadingProgress,
                                              &kDailyAward,
                                              &kShareReward,
                                              &kNewUserAward,
                                              &kGuideChains,
                                              &kGuideIceBall,
                                              &kGuideIceBallTwo,
                                              &kGuideFireBall,
                                              &kGuideMeteorBall,
                                              &kGuideLightningBall,
                                              &kGuideCrossLightningBall,
                                              &kGuideCancelFireDragon,
                                              &kGuideUseFireDragon,
                                              &kGuideCancelMagicFinger,
                                              &kGuideUseMagicFinger,
                                              &kGuideCancelMagicBrush,
                                              &kGuideUseMagicBrush,
                                              &kGuideCancelExtraMoves,
                                              &kGuideUseExtraMoves,
                                              &kPropTitleExtraMoves,
                                              &kBuyDescExtraMoves,
                                              &kPropTitleMagicFinger,
                                              &kBuyDescMagicFinger,
                                              &kPropTitleFireDragon,
                                              &kBuyDescFireDragon,
                                              &kPropTitleMagicBrush,
                                              &kBuyDescMagicBrush,
                                              &kUseDescExtraMoves,
                                              &kUseDescMagicFinger,
                                              &kUseDescFireDragon,
                                              &kUseDescMagicBrush,
                                              &kPrice,
                                              &kYourEggs,
                                              &kLevelTitle,
                                              &kTargetScoreLines,
                                              &kClearAllIce,
                                              &kCollect,
                                              &kShareToFacebook,
                                              &kEarnFive,
                                              &kScore,
                                              &kRewards,
                                              &kYouFailed,
                                              &kReasonQuit,
                                              &kReasonScore,
                                              &kReasonIce,
                                              &kReasonGoods,
                                              &kOutOfMoves,
                                              &kLevelProgress,
                                              &kScoreOfTarget,
                                              &kTimes,
                                              &kMoves,
                                              &kTarget,
                                              &kReady,
                                              &kGo,
                                              &kLevelCompleted,
                                              &kNoMoreCrush,
                                              &kBoughtExtraMoves,
                                              &kBoughtMagicFinger,
                                              &kBoughtFireDragon,
                                              &kBoughtMagicBrush,
                                              &kWatchVideo};
}  // namespace Texts
