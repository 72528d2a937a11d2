#include "core/storage/SettingsRepository.h"

#include "core/domain/SettingsCodec.h"

namespace norv::core {

void SettingsRepository::save(const Settings& settings) { diskStorage_.write(encodeSettings(settings), settingsFile_); }

Settings SettingsRepository::load() { return decodeSettings(diskStorage_.read(settingsFile_)); }

}  // namespace norv::core
