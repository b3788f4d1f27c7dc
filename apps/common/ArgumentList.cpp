#include "apps/common/ArgumentList.h"

ArgumentList::ArgumentList(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) {
    const std::string word = argv[i];
    const std::size_t equals = word.find('=');
    // Only options are split: a value such as a file name may hold '=' itself.
    if (i > 0 && word.rfind("--", 0) == 0 && equals != std::string::npos && equals > 2) {
      words_.push_back(word.substr(0, equals));
      words_.push_back(word.substr(equals + 1));
    } else {
      words_.push_back(word);
    }
  }
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
}
