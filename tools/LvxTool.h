#pragma once
// lvxtool's commands, callable from tests without starting a process.
#include "LevelData.h"

#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

namespace dov::tool {

// Exit statuses of lvxtool.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The version and every count of a level as a JSON object.
QJsonObject LevelInfo(const LevelData& level);

// Runs lvxtool with its arguments (without the program name); writes to out and err, returns the exit status.
int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace dov::tool
