/*
 * Writes each tile page of a level as a numbered image file, or hands the --set form over to
 * SetTiles. Files are named by TileFileName so that they sort in page order. A write that fails
 * part way stops the run, and the message says which files stand.
 */
#include "LvxTiles.h"

#include "LevelFile.h"
#include "LvxTileSet.h"
#include "LvxTool.h"
#include "TileImage.h"

#include <QCommandLineParser>
#include <QDir>
#include <algorithm>

namespace dov::tool {

namespace {

const char* const kTilesUsage =
    "Usage: lvxtool tiles FILE OUTDIR [--format bmp|png] | lvxtool tiles FILE --set DIR OUT.lvx\n";

// Which tile files a run that stopped after written of count tiles has left: the written ones stand,
// the rest were not written.
QString WrittenAndNot(int written, int count, const QString& extension) {
    // With count 300 and written 2 this names tile_003.bmp to tile_300.bmp; when only the last
    // tile is left unwritten, a single name is given.
    const QString notWritten = written + 1 == count ? TileFileName(count, count, extension)
                                                    : TileFileName(written + 1, count, extension) + " to " +
                                                          TileFileName(count, count, extension);
    if (written == 0)
        return QString("No tile file was written; %1 not written").arg(notWritten);
    const QString done =
        written == 1 ? TileFileName(1, count, extension)
                     : TileFileName(1, count, extension) + " to " + TileFileName(written, count, extension);
    return QString("%1 of %2 tiles written (%3); %4 not written")
        .arg(written)
        .arg(count)
        .arg(done, notWritten);
}

} // namespace

QString TileFileName(int t, int count, const QString& extension) {
    // The padding follows the digits of count: 1200 tiles give tile_0007.png, while 12 tiles still
    // give tile_007.png.
    const int digits = std::max(3, static_cast<int>(QString::number(count).size()));
    return QString("tile_%1.%2").arg(t, digits, 10, QChar('0')).arg(extension);
}

int Tiles(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    QCommandLineParser parser;
    const QCommandLineOption format("format", "Image format: bmp (default) or png.", "format", "bmp");
    parser.addOption(format);
    const QCommandLineOption set("set", "Folder of tile images to put back.", "DIR");
    parser.addOption(set);
    // The parser takes its first element as the program name, which is why a name is placed before
    // the arguments.
    if (!parser.parse(QStringList{"lvxtool tiles"} + args))
        return UsageError(err, "tiles", parser.errorText(), kTilesUsage);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return UsageError(err, "tiles", "wrong number of arguments", kTilesUsage);
    // In the --set form the second positional argument is the output level, not a folder. --format
    // means nothing there, so giving it is a usage error.
    if (parser.isSet(set)) {
        if (parser.isSet(format))
            return UsageError(err, "tiles", "--format is for writing tiles, not for --set", kTilesUsage);
        return SetTiles(positional.at(0), parser.value(set), positional.at(1), out, err, ops);
    }
    const QString extension = parser.value(format).toLower();
    if (extension != "bmp" && extension != "png")
        return UsageError(err, "tiles", QString("unknown format '%1' (bmp or png)").arg(parser.value(format)),
                          kTilesUsage);

    const QString& file = positional.at(0);
    const QString& folder = positional.at(1);
    LevelData level;
    if (ReportLoad(file, ReadLevelFile(file, level, ops), err) != kOk)
        return kFailed;
    // mkpath also succeeds when the folder already exists, so an existing OUTDIR is reused and
    // files of the same names in it are replaced.
    if (!QDir().mkpath(folder)) {
        err << "Error Saving File: the folder " << folder << " cannot be made\n";
        return kFailed;
    }
    // Integer division drops any trailing bytes short of a whole page. A level without one whole
    // page writes no file and reports 0 tiles.
    const int count = static_cast<int>(level.Tiles.size() / kTileBytes);
    // The lowered extension is the file suffix, and the same text in capitals is passed as the
    // image format name.
    const QByteArray writer = extension.toUpper().toLatin1();
    for (int t = 1; t <= count; ++t) {
        const QString path = QDir(folder).filePath(TileFileName(t, count, extension));
        if (FileResult written = WriteImageFile(TileImage(level, t), path, writer.constData(), ops);
            !written) {
            err << "Error Saving File: " << path << " (" << written.reason << ")\n";
            // Files written before the failure stay in place, so the message lists them and the
            // ones not written.
            err << WrittenAndNot(t - 1, count, extension) << "\n";
            return kFailed;
        }
    }
    out << count << (count == 1 ? " tile" : " tiles") << " written to " << folder << "\n";
    return kOk;
}

} // namespace dov::tool
