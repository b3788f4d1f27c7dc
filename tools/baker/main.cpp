// starveil-baker: draws and synthesises every asset of the game into a resources folder.

#include "tools/baker/AssetsDoc.h"
#include "tools/baker/BakeContext.h"
#include "tools/baker/BakeUnits.h"
#include "tools/baker/ContactSheet.h"
#include "tools/baker/ParallelBake.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void usage() {
  std::cerr << "usage: starveil-baker OUTPUT_DIR [--jobs N] [--list] [--doc FILE] [--contact-sheet DIR]\n"
               "  OUTPUT_DIR           resources root to bake into (folders are made)\n"
               "  --jobs N             units baked at a time (default: the processors at hand)\n"
               "  --list               print every baked file and who uses it\n"
               "  --doc FILE           write the Markdown inventory (docs/assets.md)\n"
               "  --contact-sheet DIR  render every picture and frame onto labelled pages\n";
}

}  // namespace

// Returns 2 for a bad command line, 1 when the bake throws or the inventory cannot be written, and
// 0 otherwise. Arguments are fully parsed before baking begins; the listing, inventory and contact
// sheet come last because they read the records held by the context.
int main(int argc, char** argv) {
  std::string output, docFile, contactDir;
  bool list = false;
  int jobs = baker::availableProcessors();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--list") {
      list = true;
    } else if (arg == "--jobs" && i + 1 < argc) {
      jobs = std::atoi(argv[++i]);
      // atoi turns text that is not a number into 0, so "--jobs many" is refused here just as
      // "--jobs 0" is.
      if (jobs < 1) {
        usage();
        return 2;
      }
    } else if ((arg == "--doc" || arg == "--contact-sheet") && i + 1 < argc) {
      (arg == "--doc" ? docFile : contactDir) = argv[++i];
    } else if (arg == "-h" || arg == "--help") {
      usage();
      return 0;
    } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
      // The first bare argument becomes the output folder; a second one falls through to the usage
      // error.
      output = arg;
    } else {
      // Also reached when --jobs, --doc or --contact-sheet comes last, since the i + 1 < argc test
      // fails without a value to read.
      usage();
      return 2;
    }
  }
  if (output.empty()) {
    usage();
    return 2;
  }

  // A steady clock keeps a change of the system time from distorting the measured duration.
  const auto start = std::chrono::steady_clock::now();
  baker::BakeContext context(output);
  // A unit throws when an asset would break a rule the game relies on (a concave body, a
  // container that cannot hold its balls); the build must stop then, not ship it.
  try {
    baker::bakeInParallel(baker::allBakeUnits(), context, jobs);
  } catch (const std::exception& error) {
    std::cerr << "starveil-baker: " << error.what() << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The summary goes to stderr so it does not mix with the --list lines on stdout.
  std::fprintf(stderr, "starveil-baker: %zu files into %s in %.2f s\n", context.records().size(),
               output.c_str(), seconds);

  if (list) {
    for (const auto& record : context.records()) std::cout << record.path << '\t' << record.usedBy << '\n';
  }
  if (!docFile.empty()) {
    std::ofstream doc(docFile, std::ios::trunc);
    doc << baker::AssetsDoc::markdown(context.records(), baker::fieldDocNotes());
    // A failed open is caught here too: the stream stays in its failed state and the write does
    // nothing.
    if (!doc) {
      std::cerr << "starveil-baker: cannot write " << docFile << "\n";
      return 1;
    }
  }
  if (!contactDir.empty()) {
    const int pages = baker::ContactSheet(output).render(context.records(), contactDir);
    std::fprintf(stderr, "starveil-baker: %d contact pages in %s\n", pages, contactDir.c_str());
  }
  return 0;
}
