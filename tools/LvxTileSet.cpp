#include "LvxTileSet.h"

#include "LevelFile.h"
#include "LvxStreams.h"
#include "LvxTool.h"
#include "PictureFile.h"
#include "TilePageImport.h"

#include <QDir>
#include <QRegularExpression>
#include <cstring>
#include <map>

namespace dov::tool {

namespace {

// The tile images of folder by page number; false (and a message) when two name the same page or a
// number is no page of a level with count pages.
bool FindTileImages(const QString& folder, int count, std::map<int, QString>& images, QTextStream& err) {
    static const QRegularExpression kName("^tile_(\\d+)\\.(bmp|png)$",
                                          QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    bool ok = true;
    // Every entry named like a tile image, whatever it is: one that is no regular file (a folder, a FIFO, a
    // link loop) is refused when it is read, never skipped.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch match = kName.match(name);
        if (!match.hasMatch())
            continue;
        bool number = false;
        const int t = match.captured(1).toInt(&number);
        if (!number || t < 1 || t > count) {
            err << dir.filePath(name) << ": the level has no tile " << match.captured(1) << " (it has "
                << count << ")\n";
            ok = false;
            continue;
        }
        const auto [at, added] = images.emplace(t, dir.filePath(name));
        if (!added) {
            err << dir.filePath(name) << ": tile " << t << " is also given by " << at->second
                << "; keep only one of them\n";
            ok = false;
        }
    }
    return ok;
}

} // namespace

int SetTiles(const QString& levelPath, const QString& folder, const QString& outPath, QTextStream& out,
             QTextStream& err, FileSystemOps& ops) {
    LevelData level;
    if (ReportLoad(levelPath, ReadLevelFile(levelPath, level, ops), err) != kOk)
        return kFailed;
    if (!QDir(folder).exists()) {
        err << "lvxtool tiles: the folder " << folder << " does not exist\n";
        return kFailed;
    }
    const int count = static_cast<int>(level.Tiles.size() / kTileBytes);
    std::map<int, QString> images;
    if (!FindTileImages(folder, count, images, err)) {
        err << "Nothing written.\n";
        return kFailed;
    }
    if (images.empty()) {
        err << "lvxtool tiles: no tile_NNN.bmp or tile_NNN.png in " << folder << "; nothing written.\n";
        return kFailed;
    }
    // Every image is read before any page changes, so that one bad file leaves the level unwritten.
    std::map<int, PageImport> pages;
    bool ok = true;
    for (const auto& [t, path] : images) {
        // Through the one picture decoder, which refuses a picture that is no regular file, is cut short
        // or is not 256 x 256 before any of its pixels is decoded, with the editor's words.
        const Picture picture = ReadPicture(path, TilePicture());
        if (!picture) {
            err << FileAndReason(path, picture.Result) << "\n";
            ok = false;
            continue;
        }
        PageImport page = ImageToPage(picture.Image, level.Palette, level.TilePage(t));
        if (!page.Result) {
            err << FileAndReason(path, page.Result) << "\n";
            ok = false;
        }
        pages.emplace(t, std::move(page));
    }
    if (!ok) {
        err << "Nothing written.\n";
        return kFailed;
    }
    QTextStream& report = ReportStream(outPath, out, err);
    for (const auto& [t, page] : pages) {
        std::memcpy(level.TilePage(t), page.Page.data(), kTileBytes);
        report << images.at(t) << ": " << ImportReport(page, true) << "\n";
    }
    if (ReportSave(outPath, SaveLevelFile(outPath, level, ops), err) != kOk)
        return kFailed;
    report << pages.size() << (pages.size() == 1 ? " tile" : " tiles") << " replaced, written to " << outPath
           << "\n";
    return kOk;
}

} // namespace dov::tool
