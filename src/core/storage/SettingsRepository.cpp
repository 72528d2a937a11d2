#include "core/storage/SettingsRepository.h"

#include "core/domain/SettingsCodec.h"

namespace norv::core {

void SettingsRepository::save(const Settings& settings) { saveEncoded(encode(settings)); }

std::string SettingsRepository::encode(const Settings& settings) const {
  std::string text = encodeSettings(settings);
  diskStorage_.checkSize(text.size());
  return text;
}

void SettingsRepository::saveEncoded(std::string_view text) { diskStorage_.write(text, settingsFile_); }

Settings SettingsRepository::load() { return decodeSettings(diskStorage_.read(settingsFile_)); }

}  // namespace norv::core
