#include "core/state/SettingsStore.h"

#include "core/domain/SettingsRepair.h"
#include "core/storage/SettingsRepository.h"

#include <cstdio>

#include <chrono>
#include <system_error>

namespace norv::core {

SettingsStore::SettingsStore(ISettingsRepository* repository, Settings initial)
    : repository_(repository), settings_(std::move(initial)) {}

SettingsStore::SettingsStore(ISettingsRepository* repository, ITimerFactory& timers, Settings initial)
    : repository_(repository), timers_(&timers), settings_(std::move(initial)) {}

SettingsStore::~SettingsStore() {
  pendingWrite_ = Timer();
  try {
    flush();
  } catch (const std::exception& error) {
    // Nobody is left to show an alert at quit.
    std::fprintf(stderr, "The settings could not be saved at quit: %s\n", error.what());
  }
}

void SettingsStore::flush() {
  if (!dirty_ || !repository_) return;
  repository_->saveEncoded(pendingText_);
  dirty_ = false;
  pendingText_.clear();
}

void SettingsStore::writePending() {
  scheduled_ = false;
  try {
    flush();
  } catch (const std::exception& error) {
    saveFailures_.notify(error);
  }
}

void SettingsStore::update(const Change& change) {
  Settings changed = settings_;
  change(changed);
  if (held_) return hold(change, std::move(changed));
  commit(std::move(changed));
}

void SettingsStore::replace(Settings settings) {
  if (held_) {
    // Made before the move below: the order in which arguments are made is the compiler's.
    Change replacement = [kept = settings](Settings& document) { document = kept; };
    return hold(std::move(replacement), std::move(settings));
  }
  commit(std::move(settings));
}

void SettingsStore::hold(Change change, Settings changed) {
  held_->push_back(std::move(change));
  settings_ = std::move(changed);
  observers_.notify(settings_);
}

bool SettingsStore::release() {
  const bool held = held_ && !held_->empty();
  held_.reset();
  return held;
}

std::vector<std::string> SettingsStore::reload() {
  if (!repository_) return {};
  return adopt(readFile());
}

ISettingsStore::FileDocument SettingsStore::readFile() const {
  if (!repository_) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
  FileDocument read{repository_->load(), {}};
  read.repairs = repairSettings(read.settings);
  return read;
}

std::vector<std::string> SettingsStore::adopt(FileDocument read) {
  const std::vector<Change> held = held_ ? std::move(*held_) : std::vector<Change>{};
  held_.reset();
  if (!held.empty()) {
    Settings changed = read.settings;
    try {
      for (const auto& change : held) change(changed);
      commit(std::move(changed));
      return std::move(read.repairs);
    } catch (const std::exception&) {
      // A change the file's document refuses, or one over the file's limit: that document stands.
    }
  }
  if (read.repairs.empty()) {
    settings_ = std::move(read.settings);
    dirty_ = false;
    observers_.notify(settings_);
  } else {
    // What is mended is saved, so the daemon reads what the app runs on.
    commit(std::move(read.settings));
  }
  return std::move(read.repairs);
}

void SettingsStore::commit(Settings settings) {
  if (repository_ && !timers_) repository_->save(settings);
  if (repository_ && timers_) {
    // Encoded now: a document that could not be written never becomes the document.
    pendingText_ = repository_->encode(settings);
    dirty_ = true;
    if (!scheduled_) {
      scheduled_ = true;
      pendingWrite_ = timers_->singleShot(std::chrono::milliseconds(0), [this] { writePending(); });
    }
  }
  settings_ = std::move(settings);
  observers_.notify(settings_);
}

}  // namespace norv::core
