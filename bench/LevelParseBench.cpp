// Reading the game's level file: the XML text into level records (the parse the game does once
// at start and the level tools do per run), and the same with the file read from disk.
#include <benchmark/benchmark.h>

#include <string>

#include "Classes/levels/LevelXmlParse.h"
#include "engine/resources/FileUtils.h"

namespace {

const std::string kLevelPath = "level/levels.xml";

std::string levelText() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setResourceRoot(STARVEIL_RESOURCE_DIR);
  return files->getStringFromFile(kLevelPath);
}

void BM_LevelsXmlParse(benchmark::State& state) {
  const std::string xml = levelText();
  if (xml.empty()) {
    state.SkipWithError("no level file (build the game first)");
    return;
  }
  std::size_t levels = 0;
  for (auto _ : state) {
    LevelDictionary parsed = LevelXmlParse::parseLevelText(xml, kLevelPath);
    levels = parsed.size();
    benchmark::DoNotOptimize(parsed);
  }
  state.counters["levels"] = static_cast<double>(levels);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_LevelsXmlParse)->Unit(benchmark::kMicrosecond);

void BM_LevelsXmlParseFromDisk(benchmark::State& state) {
  if (levelText().empty()) {
    state.SkipWithError("no level file (build the game first)");
    return;
  }
  const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kLevelPath);
  for (auto _ : state) {
    LevelDictionary parsed = LevelXmlParse::parseLevelFile(path);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_LevelsXmlParseFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
