/*
 * Works out what a finished level changes in the store and writes it. recordEnd runs everything
 * inside one writeTogether call: the raw result is saved first, then a loss goes to recordLoss,
 * while a win goes to recordWin, addRewardEggs and the check on the next level. recordWin and
 * recordLoss both fetch the old record through readRecord and write only if the new one beats it.
 */
#include "Classes/play/LevelResultRecorder.h"

#include <climits>
#include <string>

#include "Classes/shell/MyCCUserDefault.h"
#include "engine/services/Json.h"

namespace {

// The stored record as the end-of-level rules read it: members that are missing read as an
// unlocked level with no score.
struct StoredRecord {
  // Tells a level without stored text from one stored with score 0; recordLoss treats the two
  // differently.
  bool exists = false;
  int lock = LevelResultRecorder::kLockUnlocked;
  int score = 0;
};

StoredRecord readRecord(int level) {
  StoredRecord r;
  const std::string text = MyCCUserDefault::getDataForKey(MyCCUserDefault::kGameLevel, level);
  if (text.empty()) return r;
  r.exists = true;
  engine::JsonDocument doc = engine::JsonDocument::parse(text);
  r.lock = doc.getInt("levelLock", LevelResultRecorder::kLockUnlocked);
  r.score = doc.getInt("levelScore", 0);
  return r;
}

bool write(int level, int lock, int score, int stars) {
  MyCCUserDefault::LevelRecord record;
  record.levelLock = lock;
  record.levelScore = score;
  record.levelStar = stars;
  return MyCCUserDefault::saveLevelRecord(level, record);
}

}  // namespace

bool LevelResultRecorder::recordEnd(const MyCCUserDefault::CurrentLevelData& result, bool won) {
  const int level = result.levelNum;
  // A write that fails inside rolls the whole transaction back.
  return MyCCUserDefault::writeTogether([&result, won, level] {
    MyCCUserDefault::saveCurrentLevelData(result);
    if (!won) {
      // The result of recordLoss is not passed on, because false there also means that the old
      // record was kept, which must not undo the transaction.
      recordLoss(level, result.levelScore);
      return true;
    }
    recordWin(level, result.levelScore, result.levelStar);
    addRewardEggs(result.levelRewardEggs);
    // 2: the map unlocks the next level without opening it (the pass dialog's next asks for both).
    if (MyCCUserDefault::getLevelRecord(level + 1).levelLock == 0)
      MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyLockNextLevel, 2);
    return true;
  });
}

bool LevelResultRecorder::recordWin(int level, int score, int stars) {
  const StoredRecord old = readRecord(level);
  // A passed 500 stays when 500 is scored again, stars included, but an unpassed 900 gives way to
  // a pass with 400.
  if (old.exists && old.score >= score && old.lock == kLockPassed) return false;
  return write(level, kLockPassed, score, stars);
}

bool LevelResultRecorder::recordLoss(int level, int score) {
  const StoredRecord old = readRecord(level);
  // Over an unpassed 300, a 300 is dropped and a 301 is written.
  const bool better = old.exists ? score > old.score && old.lock != kLockPassed : score > 0;
  if (!better) return false;
  return write(level, kLockUnlocked, score, 0);
}

int LevelResultRecorder::addRewardEggs(int eggs) {
  const int balance =
      MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
  if (eggs <= 0) return balance;
  // Subtracting from INT_MAX cannot overflow because eggs is positive here, whereas testing the
  // sum itself could.
  const int paid = balance > INT_MAX - eggs ? INT_MAX : balance + eggs;
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, paid);
  return paid;
}
