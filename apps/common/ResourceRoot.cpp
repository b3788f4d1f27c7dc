#include "apps/common/ResourceRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool looksLikeResources(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "image", ec) || fs::is_directory(dir / "level", ec);
}
}  // namespace

std::string findResourceRoot(const char* argv0) {
  if (const char* env = std::getenv("STARVEIL_RESOURCES")) {
    if (looksLikeResources(env)) return env;
  }
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  if (!ec) {
    // build/<tree>/apps/starveil -> build/<tree>/resources
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (looksLikeResources(dir / "resources")) return (dir / "resources").string();
    }
  }
  if (looksLikeResources(STARVEIL_RESOURCE_DIR)) return STARVEIL_RESOURCE_DIR;
  return {};
}
