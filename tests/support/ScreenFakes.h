/*
 * A file picker fake whose HTML, application and image questions all draw from one shared queue,
 * so a test lays out the answers in the order the code under test asks.
 */
#pragma once

#include "panes/ScreenPorts.h"

#include <QString>

#include <deque>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace norv::test {

// Answers each question with the next queued choice; nothing (a cancel) once empty.
struct QueuedPicker : panes::IHtmlFilePicker, panes::IApplicationPicker, panes::IImageFilePicker {
  std::deque<std::optional<std::filesystem::path>> choices;
  int asked = 0;
  // Counts every question, even one answered with nothing because the queue is empty.
  std::optional<std::filesystem::path> next() {
    ++asked;
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }
  std::optional<std::filesystem::path> chooseHtmlFile() override { return next(); }
  std::optional<std::filesystem::path> chooseApplication() override { return next(); }
  std::optional<std::filesystem::path> chooseImageFile() override { return next(); }
};

}  // namespace norv::test
