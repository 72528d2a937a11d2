#pragma once

// The one query layer the views read the history through; on the history's thread.

#include <QDate>

#include <filesystem>
#include <vector>

#include "history/WeekSummary.h"

namespace norv::history {

class HistoryDatabase;

// The week starting on `firstDay`, at `now` (a session still open counts up to now).
WeekSummary readWeek(HistoryDatabase& db, QDate firstDay, WallTime now);

// One CSV file per kind of event into `folder` (sessions.csv, breaks.csv...); the files written,
// empty when the folder cannot be written.
std::vector<std::filesystem::path> exportCsv(HistoryDatabase& db, const std::filesystem::path& folder);

}  // namespace norv::history
