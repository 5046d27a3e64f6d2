// The system-information tool of the about box: the first of a few known programs found on
// this machine, started on its own.
#pragma once

#include <QString>
#include <QStringList>

namespace registers {

// The programs looked for, in order.
QStringList sysInfoCandidates();

// The full path of the first candidate found in `searchPaths` (the PATH when empty), or "".
QString findSysInfoTool(const QStringList& searchPaths = {});

// Starts the tool detached, with no arguments. False when none is found or it cannot start.
bool startSysInfo(const QStringList& searchPaths = {});

inline const char* const kSysInfoUnavailable = "System Information Is Unavailable At This Time";

}  // namespace registers
