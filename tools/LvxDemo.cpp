/*
 * Builds the demo level from a seed and a room count, saves it to the one path given, and prints a
 * short summary of what was written. Both numbers are checked before anything is generated. The
 * summary is printed only after the save has succeeded.
 */
#include "LvxDemo.h"

#include "DemoLevel.h"
#include "LevelFile.h"
#include "LvxStreams.h"
#include "LvxTool.h"

#include <QCommandLineParser>

namespace dov::tool {

namespace {

// This usage text is appended to every usage error that Demo reports.
const char* const kDemoUsage = "Usage: lvxtool demo OUT.lvx [--seed N] [--rooms N]\n";

// A whole decimal number in lo..hi; false for anything else.
bool ParseNumber(const QString& text, qint64 lo, qint64 hi, qint64& value) {
    // ok is false for text that is not a whole number or does not fit in a qint64. The range check
    // then rejects the rest; for example, "-1" parses but fails lo 0 for the seed.
    bool ok = false;
    value = text.toLongLong(&ok, 10);
    return ok && value >= lo && value <= hi;
}

} // namespace

int Demo(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    QCommandLineParser parser;
    // The rooms default is taken from DemoOptions, so the default shown here always matches the
    // generator's.
    const QCommandLineOption seed("seed", "Seed of the level (0..4294967295).", "N", "1");
    const QCommandLineOption rooms("rooms", "Number of rooms.", "N", QString::number(DemoOptions{}.rooms));
    parser.addOptions({seed, rooms});
    // The parser expects a program name in front, so "lvxtool demo" is prepended. parse() is used
    // instead of process() so that an error is returned here rather than ending the program.
    if (!parser.parse(QStringList{"lvxtool demo"} + args))
        return UsageError(err, "demo", parser.errorText(), kDemoUsage);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return UsageError(err, "demo", "wrong number of arguments", kDemoUsage);

    // A qint64 holds the whole seed range up to 4294967295, so the value fits before it is
    // narrowed to uint32_t below.
    qint64 seedValue = 0, roomCount = 0;
    if (!ParseNumber(parser.value(seed), 0, UINT32_MAX, seedValue))
        return UsageError(err, "demo",
                          QString("the seed must be a whole number from 0 to %1, not '%2'")
                              .arg(UINT32_MAX)
                              .arg(parser.value(seed)),
                          kDemoUsage);
    if (!ParseNumber(parser.value(rooms), kDemoMinRooms, kDemoMaxRooms, roomCount))
        return UsageError(err, "demo",
                          QString("the number of rooms must be a whole number from %1 to %2, not '%3'")
                              .arg(kDemoMinRooms)
                              .arg(kDemoMaxRooms)
                              .arg(parser.value(rooms)),
                          kDemoUsage);

    const LevelData level = MakeDemoLevel({uint32_t(seedValue), int(roomCount)});
    const QString& path = positional.at(0);
    // Any save result other than kOk ends the command with kFailed, and no summary is printed.
    if (ReportSave(path, SaveLevelFile(path, level, ops), err) != kOk)
        return kFailed;
    // Faces are counted from each room's rectangle and triangle counts.
    int faces = 0;
    for (const Room& room : level.Rooms)
        faces += room.NumRectangles + room.NumTriangles;
    ReportStream(path, out, err) << "Demo level written to " << path << ": " << level.NumRooms << " rooms, "
                                 << faces << " faces, " << level.NumTextureExtents << " texture extents, "
                                 << level.NumTiles << " tiles\n";
    return kOk;
}

} // namespace dov::tool
