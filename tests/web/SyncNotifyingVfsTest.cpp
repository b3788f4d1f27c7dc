#include "apps/web/SyncNotifyingVfs.h"

#include <gtest/gtest.h>

#include "engine/resources/ResourceTestSupport.h"
#include "engine/services/UserDefault.h"

namespace {

using engine::UserDefault;
using engine::testing::TempDir;

int gSyncs = 0;

// The browser writes the saves back when SQLite syncs: once per committed transaction of the
// player's store, whatever it holds, and never for a read.
TEST(SyncNotifyingVfsTest, EveryCommitOfTheStoreIsToldAndReadsAreNot) {
  ASSERT_TRUE(web::installSyncNotifyingVfs([] { ++gSyncs; }));
  TempDir dir;
  UserDefault::setDataDirectory(dir.path());
  UserDefault* store = UserDefault::getInstance();
  ASSERT_TRUE(store->isPersistent());

  int before = gSyncs;
  ASSERT_TRUE(store->setIntegerForKey("eggs", 5));
  const int perCommit = gSyncs - before;
  EXPECT_GT(perCommit, 0);

  before = gSyncs;
  EXPECT_EQ(store->getIntegerForKey("eggs"), 5);
  EXPECT_EQ(store->getStringForKey("absent", "x"), "x");
  EXPECT_EQ(gSyncs, before);

  // Three writes in one transaction are one commit.
  before = gSyncs;
  ASSERT_TRUE(store->runTransaction([store] {
    return store->setIntegerForKey("eggs", 25) && store->setIntegerForKey("level", 2) &&
           store->setStringForKey("name", "Me");
  }));
  EXPECT_EQ(gSyncs - before, perCommit);

  // The files went through the shim whole: the store reads back after a reopen.
  UserDefault::destroyInstance();
  store = UserDefault::getInstance();
  EXPECT_EQ(store->getIntegerForKey("eggs"), 25);
  EXPECT_EQ(store->getStringForKey("name"), "Me");
  UserDefault::destroyInstance();
  UserDefault::setDataDirectory("");
}

}  // namespace
