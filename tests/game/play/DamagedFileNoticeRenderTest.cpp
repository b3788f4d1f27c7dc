// The boxes a player sees when the game cannot go on as usual, drawn over the map: a level file
// missing or damaged, and saves that cannot be written. Golden in English, and the Chinese text
// must fit the same box.
#include <filesystem>
#include <fstream>

#include "Classes/play/PlayCheck.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StoreNotices.h"
#include "Classes/shell/StringValue.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/Device.h"
#include "engine/services/Today.h"
#include "engine/services/UserDefault.h"
#include "game/map/MapTestKit.h"
#include "game/support/GameTestSupport.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace maptest {
namespace {

class DamagedFileNoticeRenderTest : public GameTestSupport::OffscreenRenderTest<MapTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    director()->setClearColor(engine::Color4B(0, 0, 0, 255));
  }
  engine::Image shoot(const std::string& name) {
    frames(10);
    engine::Image shot;
    EXPECT_TRUE(sdl->readPixels(shot));
    expectGolden(shot, name);
    return shot;
  }
};

TEST_F(DamagedFileNoticeRenderTest, TheBoxNamesTheFileOverTheMap) {
  for (const auto language : {engine::LanguageType::Chinese, engine::LanguageType::English}) {
    engine::Device::setLanguageOverride(language);
    StringValue::resetLanguageForTests();
    engine::MessageBox::clearShown();
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);  // no bonus box on top
    ASSERT_TRUE(openMap());
    GameTestSupport::LogCapture log;
    PlayCheck::refuse(1, "image/baiyang_bg.png");
    const bool english = language == engine::LanguageType::English;
    const engine::Image shot = shoot(english ? "damaged_file_notice_en" : "damaged_file_notice_zh");
    ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
    EXPECT_NE(engine::MessageBox::shown()[0].message.find("image/baiyang_bg.png"), std::string::npos);
  }
}

// Saves that cannot be written, and a damaged store moved aside (its kept file named with its
// folder, the longest text of these boxes).
TEST_F(DamagedFileNoticeRenderTest, SavesThatCannotBeWrittenOrWereDamagedAreToldOverTheMap) {
  const std::string blocker =
      std::filesystem::temp_directory_path() / ("starveil-ro-" + std::to_string(getpid()));
  std::ofstream(blocker) << "x";
  for (const auto language : {engine::LanguageType::English, engine::LanguageType::Chinese}) {
    for (const bool damaged : {false, true}) {
      engine::Device::setLanguageOverride(language);
      StringValue::resetLanguageForTests();
      engine::MessageBox::clearShown();
      GameTestSupport::clearStore();
      MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
      ASSERT_TRUE(openMap());
      if (damaged) {
        // The box names the kept file and its folder: both fixed, so the shot is the same each run.
        const std::filesystem::path saves = "/tmp/starveil-progress-reset";
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        engine::UserDefault::setDataDirectory(saves.string());
        std::ofstream(saves / "userdefault.sqlite", std::ios::binary) << std::string(5000, 'x');
        engine::Today::setLocalTimeSource([](std::tm& out) {
          out = std::tm{};
          out.tm_year = 2027 - 1900;
          out.tm_mon = 0;
          out.tm_mday = 2;
          out.tm_hour = 18;
          out.tm_min = 34;
          out.tm_sec = 24;
          return true;
        });
      } else {
        engine::UserDefault::setDataDirectory(blocker + "/saves");
      }
      GameTestSupport::LogCapture log;
      StoreNotices::install();
      const std::string name = std::string(damaged ? "store_reset_notice_" : "store_notice_") +
                               (language == engine::LanguageType::English ? "en" : "zh");
      shoot(name);
      EXPECT_EQ(engine::MessageBox::shown().size(), 1u);
      engine::Today::setLocalTimeSource(nullptr);
      if (damaged) std::filesystem::remove_all("/tmp/starveil-progress-reset");
    }
  }
  std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace maptest
