// Base64 and the store's three key forms on any bytes. The input is a slot (its first four
// bytes), then a record name and a value split at the first NUL byte.
#include <cstdlib>
#include <cstring>

#include "Classes/shell/MyCCUserDefault.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool isAlphabetText(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  return text.find_first_not_of(alphabet) == std::string::npos;
}

}  // namespace

STARVEIL_FUZZ_TARGET(store_keys) {
  fuzz::headlessEngine();
  const std::string bytes = fuzz::asString(data, size);

  // The decoder on anything: never more than three bytes per four characters.
  const std::string decoded = parseData(bytes);
  check(decoded.size() <= bytes.size() / 4 * 3 + 2);
  // The encoder gives only alphabet text that decodes back to the bytes.
  const std::string encoded = saveData(bytes);
  check(encoded.size() == (bytes.size() + 2) / 3 * 4 && isAlphabetText(encoded));
  check(parseData(encoded) == bytes);
  (void)MyCCUserDefault::toInt(bytes);

  if (size < 4) return 0;
  int slot = 0;
  std::memcpy(&slot, data, sizeof slot);
  const std::string rest = bytes.substr(4);
  const std::size_t split = rest.find('\0');
  const std::string name = rest.substr(0, split);
  const std::string value = split == std::string::npos ? std::string() : rest.substr(split + 1);

  // The three forms address the records the catalogue says they do.
  check(MyCCUserDefault::logicalKey("", slot) ==
        MyCCUserDefault::logicalKey(MyCCUserDefault::kDefaultName, slot));
  check(MyCCUserDefault::logicalKey(name, MyCCUserDefault::kStringKeySlot) ==
        MyCCUserDefault::logicalKey(name, 1000));
  // Through the store and back, byte for byte.
  check(MyCCUserDefault::saveDataByKeyValue(name, slot, value));
  check(MyCCUserDefault::getDataForKey(name, slot) == value);
  check(MyCCUserDefault::saveForStringKey(name, value));
  check(MyCCUserDefault::getForStringKey(name) == value);
  check(MyCCUserDefault::getIntForStringKey(name) == MyCCUserDefault::toInt(value));
  return 0;
}
