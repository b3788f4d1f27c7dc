#pragma once

#include "tools/baker/BakeContext.h"

#include <string>
#include <vector>

namespace baker {

// Renders every baked picture and every atlas frame onto labelled PNG pages, one section per
// sheet or folder, so the art can be reviewed at a glance.
class ContactSheet {
 public:
  explicit ContactSheet(std::string resourceRoot) : root_(std::move(resourceRoot)) {}

  // Writes contact_NN.png into the folder; returns the number of pages (0 on failure).
  int render(const std::vector<BakeContext::Record>& records, const std::string& folder) const;

 private:
  std::string root_;
};

}  // namespace baker
