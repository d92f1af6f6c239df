#pragma once
// lvxtool's commands, callable from tests without starting a process.
#include "FileIO.h"
#include "LevelData.h"
#include "LevelFile.h"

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

// Writes level to path (atomically; standard output for "-") through ops; on failure says why
// (ReportSave prints it).
FileResult SaveLevelFile(const QString& path, const LevelData& level, FileSystemOps& ops = SystemFileOps());

// Runs lvxtool with its arguments (without the program name); writes to out and err, returns the exit
// status. Every file is read and written through ops.
int Run(const QStringList& arguments, QTextStream& out, QTextStream& err,
        FileSystemOps& ops = SystemFileOps());

// kOk for a level that was read (error is empty); otherwise prints "Error Loading file" with the file, the
// byte and the reason to err and gives kFailed. The one place a level that cannot be read is reported:
// ReportLoad(path, ReadLevelFile(path, level, ops), err).
int ReportLoad(const QString& path, const std::optional<LevelError>& error, QTextStream& err);

// kOk for a successful write; otherwise prints what failed ("Error Saving File"), the file and the reason
// to err and gives kFailed.
int ReportSave(const QString& path, const FileResult& result, QTextStream& err,
               const char* what = "Error Saving File");

// A command's arguments that cannot be taken: prints "lvxtool COMMAND: WHY", then the command's usage
// lines, to err and gives kUsage.
int UsageError(QTextStream& err, const char* command, const QString& why, const char* usage);

} // namespace dov::tool
