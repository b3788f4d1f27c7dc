#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace web {

// Hands each share bundle the host wrote to the player as one download: in a browser the data
// folder is out of the player's reach, so a share ends as a zip archive the browser saves.
class ShareDownloads {
 public:
  // Gets the archive's file name ("starveil-share-0001.zip") and its bytes.
  using Offer = std::function<void(const std::string& fileName, const std::string& bytes)>;

  // Offers every bundle of `written` (the host's folder names, oldest first) not offered yet;
  // a bundle that cannot be read is skipped with one log line.
  void poll(const std::vector<std::string>& written, const std::string& sharesFolder, const Offer& offer);

 private:
  std::size_t offered_ = 0;
};

}  // namespace web
