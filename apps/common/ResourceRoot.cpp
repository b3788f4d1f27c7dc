/*
 * Searches for the resources folder in a fixed order and stops at the first place that holds it.
 * tryPlace records each place it tests, so a failed search can say where it looked; an empty root
 * marks the failure. Nothing is cached: each call searches again.
 */
#include "apps/common/ResourceRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Either subfolder is enough. A missing path or a read error counts as no, since these overloads
// do not throw.
bool looksLikeResources(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "image", ec) || fs::is_directory(dir / "level", ec);
}

fs::path executablePath(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  // A success here clears ec, so the earlier failure is forgotten; without argv0 the error stands
  // and the path comes back empty.
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  return ec ? fs::path() : exe;
}

// Records the place and answers whether it holds the resources.
bool tryPlace(ResourceSearch& search, const fs::path& dir) {
  search.tried.push_back(dir.string());
  if (!looksLikeResources(dir)) return false;
  search.root = dir.string();
  return true;
}

const char* resourcesFromEnvironment() {
  const char* env = std::getenv("STARVEIL_RESOURCES");
  return env && *env ? env : nullptr;
}

}  // namespace

ResourceSearch findResources(const char* argv0) {
  ResourceSearch search;
  // A player's or packager's own choice wins over every place we would guess.
  if (const char* env = resourcesFromEnvironment()) {
    // A folder without resources does not end the search, but it stays in tried.
    if (tryPlace(search, env)) return search;
  }
  const fs::path exe = executablePath(argv0);
  if (!exe.empty()) {
    // Installed: <prefix>/games/starveil (or bin/) next to <prefix>/share/starveil.
    if (tryPlace(search, exe.parent_path().parent_path() / "share" / "starveil")) return search;
#ifdef STARVEIL_RESOURCE_DIR
    // A build tree: build/<tree>/apps/starveil -> build/<tree>/resources.
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      // Tested before tryPlace so that the climb leaves no misses in tried. From
      // /src/build/dev/apps/starveil it tests /src/build/dev/apps/resources, then
      // /src/build/dev/resources.
      if (looksLikeResources(dir / "resources")) {
        tryPlace(search, dir / "resources");
        return search;
      }
    }
#endif
  }
#ifdef STARVEIL_RESOURCE_DIR
  if (tryPlace(search, STARVEIL_RESOURCE_DIR)) return search;
#endif
  return search;
}

std::string ResourceSearch::failureMessage() const {
  std::string text = "no resources folder found; looked in:";
  for (const std::string& place : tried) text += "\n  " + place;
  if (!resourcesFromEnvironment()) text += "\n  $STARVEIL_RESOURCES (not set)";
  return text;
}

std::string resourceSearchOrderText(const char* argv0) {
  const ResourceSearch search = findResources(argv0);
  std::string order =
      "Resources are looked for in $STARVEIL_RESOURCES, then in ../share/starveil beside the binary";
#ifdef STARVEIL_RESOURCE_DIR
  order += ",\nthen in the build tree's resources/ folder (" + std::string(STARVEIL_RESOURCE_DIR) + ")";
#endif
  return order + ". " + (search.root.empty() ? search.failureMessage() : "Using: " + search.root) + "\n";
}
