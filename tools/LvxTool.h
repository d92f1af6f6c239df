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

// The version and every count of a level as a JSON object; with roomDetails each entry of "roomList" also
// holds the room's details (LvxRoomInfo.h).
QJsonObject LevelInfo(const LevelData& level, bool roomDetails = false);

// Reads the level file at path into level; on failure writes "Error Loading file" with the reason to err.
bool LoadLevelFile(const QString& path, LevelData& level, QTextStream& err);
// Writes level to path (atomically); on failure writes "Error Saving File" to err.
bool SaveLevelFile(const QString& path, const LevelData& level, QTextStream& err);

// Runs lvxtool with its arguments (without the program name); writes to out and err, returns the exit status.
int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace dov::tool
