/*
 * Saves settings by encoding them, checking the size against the storage limit and writing the
 * text to the settings file. Loads by reading and decoding that file.
 */
#include "core/storage/SettingsRepository.h"

#include "core/domain/SettingsCodec.h"
#include "core/utils/FreeHeap.h"

namespace norv::core {

void SettingsRepository::save(const Settings& settings) { saveEncoded(encode(settings)); }

std::string SettingsRepository::encode(const Settings& settings) const {
  std::string text = encodeSettings(settings);
  diskStorage_.checkSize(text.size());
  return text;
}

void SettingsRepository::saveEncoded(std::string_view text) { diskStorage_.write(text, settingsFile_); }

Settings SettingsRepository::load() {
  // Once the text and what its decode built are freed, whether it decoded or not.
  struct GiveBackAfterLargeRead {
    std::size_t bytes = 0;
    ~GiveBackAfterLargeRead() {
      if (bytes > kLargeReadBytes) giveFreeHeapBack(kLargeReadBytes);
    }
  } giveBack;
  const std::string text = diskStorage_.read(settingsFile_);
  // Set only after a successful read, so a failed read gives nothing back; the destructor still
  // runs if decoding throws.
  giveBack.bytes = text.size();
  return decodeSettings(text);
}

}  // namespace norv::core
