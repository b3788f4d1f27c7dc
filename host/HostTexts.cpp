/*
 * Picks the Chinese or English text by the language at each call.
 */
#include "host/HostTexts.h"

#include "engine/services/Device.h"

namespace host {

const char* HostText::str() const {
  return engine::Device::getCurrentLanguage() == engine::LanguageType::Chinese ? zh : en;
}

}  // namespace host
