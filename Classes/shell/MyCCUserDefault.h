#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Base64 (standard alphabet, "=" padding, no line breaks) of the given bytes.
std::string saveData(const unsigned char* bytes, size_t length);
std::string saveData(const std::string& bytes);
// Decodes four characters at a time; stops at the first "=" or at the first character outside
// the alphabet. A trailing group of two or three characters gives one or two bytes.
std::string parseData(const std::string& text);

// The game's only persistence: records addressed by a name and a slot, stored in the engine's
// user-default store with Base64 key and value, each write flushed at once. Nothing is cached.
class MyCCUserDefault {
 public:
  // Record names and slots of the catalogue.
  static constexpr const char* kDefaultName = "Game_Setting";
  static constexpr int kStringKeySlot = 1000;

  static constexpr int kSlotMarkerLevel = 1;      // int: furthest level reached on the map
  static constexpr int kSlotMusicOff = 3;         // int: 0 on, 1 off
  static constexpr int kSlotEffectsOff = 4;       // int: 0 on, 1 off
  static constexpr int kSlotFacebookName = 5;     // string
  static constexpr int kSlotFacebookPhoto = 6;    // string: local file path
  static constexpr int kSlotNewUserBonus = 9;     // int: 1 once given
  static constexpr int kSlotDailyAwardDate = 10;  // string "%Y%m%d"
  static constexpr int kSlotRateOfferDate = 11;   // string "%Y%m%d"
  static constexpr int kSlotRateState = 12;       // int: 0 never, 1 pending reward, 2 paid

  static constexpr const char* kEggCount = "Egg_Count";  // slot 1 balance, slot 2 offer-wall balance
  static constexpr int kEggSlotBalance = 1;
  static constexpr int kEggSlotOfferWall = 2;
  static constexpr const char* kPropInfo = "Prop_Info";    // slot = prop type id
  static constexpr const char* kGameLevel = "Game_Level";  // slot = level number, JSON text

  static constexpr const char* kKeyCurrentLevel = "KEY_CURRENT_LEVEL";
  static constexpr const char* kKeyHasShowedGuide = "KEY_HAS_SHOWED_GUIDE";
  static constexpr const char* kKeyCurrentLevelData = "CurrentLevel_Data";
  static constexpr const char* kKeyLockNextLevel = "Lock_Next_Level";
  static constexpr const char* kKeyVungleAvailable = "VUNGLE_AVAILALE_REWARDADS";
  static constexpr const char* kKeyChartboostAvailable = "CB_AVAILALE_REWARDADS";

  // Primitive writer and reader: logical key = (name, or "Game_Setting" when empty) + slot.
  // Writers return false when the store could not commit the write (it logs why).
  static bool saveDataByKeyValue(const std::string& name, int slot, const std::string& value);
  static std::string getDataForKey(const std::string& name, int slot);

  // Slot form.
  static bool saveStringForKey(int slot, const std::string& value);
  static std::string getStringForKey(int slot);
  static bool saveIntForKey(int slot, int value);
  static int getIntForKey(int slot);
  // Named-slot form.
  static bool saveIntForKey(const std::string& name, int slot, int value);
  static int getIntForKey(const std::string& name, int slot);
  // String-key form (slot 1000).
  static bool saveForStringKey(const std::string& name, const std::string& value);
  static std::string getForStringKey(const std::string& name);
  static bool saveIntForStringKey(const std::string& name, int value);
  static int getIntForStringKey(const std::string& name);

  // Records that change together (a purchase: eggs - 20 and a prop + 1; an award and its guard;
  // an unlock and its pending flag): every save made inside `writes` commits together or none
  // does, on disk and in what later reads see. Everything rolls back when `writes` returns
  // false, when any save inside fails or when the commit fails. True only when committed; do
  // the visible part of the change (a message, a notification) only then. A call inside
  // another joins it, and the outermost call commits.
  //   const bool bought = MyCCUserDefault::writeTogether([&] {
  //     return saveIntForKey(kEggCount, 1, eggs - 20) && saveIntForKey(kPropInfo, type, count + 1);
  //   });
  static bool writeTogether(const std::function<bool()>& writes);

  // The logical key before encoding, e.g. ("", 3) -> "Game_Setting3".
  static std::string logicalKey(const std::string& name, int slot);
  // Leading-number rule: "12abc" -> 12, "" or "abc" -> 0, "-1" -> -1; clamped to the int range.
  static int toInt(const std::string& text);

  // Progress of one level, record "Game_Level" n.
  struct LevelRecord {
    int levelLock = 0;  // 0 locked, 1 unlocked, 2 passed
    int levelScore = 0;
    int levelStar = 0;
  };
  static LevelRecord getLevelRecord(int level);
  // The record's text as stored; members missing or of another type read as 0, and so does a
  // lock other than 0, 1 or 2.
  static LevelRecord parseLevelRecord(const std::string& text);
  static bool saveLevelRecord(int level, const LevelRecord& record);
  static std::string formatLevelRecord(const LevelRecord& record);

  // Result of the level just ended, record "CurrentLevel_Data".
  struct CurrentLevelData {
    int levelNum = 0;
    int levelScore = 0;
    int levelIceBall = 0;
    int levelMascots = 0;
    int levelGems = 0;
    int levelPlants = 0;
    int levelStar = 0;
    int levelRewardEggs = 0;
  };
  static CurrentLevelData getCurrentLevelData();
  // Every member a number in quotes; missing or unreadable members read as 0.
  static CurrentLevelData parseCurrentLevelData(const std::string& text);
  static bool saveCurrentLevelData(const CurrentLevelData& data);
  static std::string formatCurrentLevelData(const CurrentLevelData& data);
};
