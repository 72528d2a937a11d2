#pragma once

// Fakes shared by the settings panes' tests.
#include "core/domain/SettingsCodec.h"
#include "core/storage/SettingsRepository.h"
#include "tests/support/FakeBreakScheduler.h"

#include <system_error>

namespace norv::test {

// A settings file that refuses writes when asked to.
struct RefusingSettingsRepository : core::ISettingsRepository {
  core::Settings saved = core::Settings::defaults();
  bool fail = false;
  // A document over the file's size limit, as the real repository refuses it.
  bool tooLarge = false;
  int saves = 0;
  void save(const core::Settings& settings) override {
    if (tooLarge) throw std::system_error(std::make_error_code(std::errc::file_too_large));
    if (fail) throw std::system_error(std::make_error_code(std::errc::read_only_file_system));
    saved = settings;
    ++saves;
  }
  std::string encode(const core::Settings& settings) const override { return core::encodeSettings(settings); }
  void saveEncoded(std::string_view text) override { save(core::decodeSettings(text)); }
  core::Settings load() override { return saved; }
};

}  // namespace norv::test
