#include "LvxPalette.h"

#include "LevelFile.h"
#include "LvxStreams.h"
#include "LvxTool.h"
#include "PaletteFileIO.h"

namespace dov::tool {

namespace {

// Bytes of the palette in a level file: 256 entries of red, green, blue, one byte each.
constexpr std::size_t kPaletteBytes = 256 * 3;

// Bytes of a list of count records of size bytes each; no entries when count <= 0.
std::size_t ListBytes(int64_t count, std::size_t size) {
    return count > 0 ? std::size_t(count) * size : 0;
}

// Bytes of the fields that follow the palette, up to the end of the last list.
std::size_t BytesAfterPalette(const LevelData& level) {
    return 2 + ListBytes(level.NumRecordList13, 16) + 2 + ListBytes(level.NumByteList1, 1) + 512 + 4 +
           ListBytes(asSigned(level.NumRecordList14), 8) + 4 + ListBytes(asSigned(level.NumByteList2), 1) +
           4 + ListBytes(asSigned(level.NumLongList1), 4);
}

bool PaletteAt(const std::vector<uint8_t>& bytes, std::size_t offset, const PaletteColours& palette) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const uint8_t* at = bytes.data() + offset + 3 * i;
        if (at[0] != palette[i].r || at[1] != palette[i].g || at[2] != palette[i].b)
            return false;
    }
    return true;
}

// Where the palette lies in the file bytes of level, checked against the parsed palette; false when it
// cannot be found.
bool FindPalette(const std::vector<uint8_t>& bytes, const LevelData& level, std::size_t& offset) {
    // Every field keeps its length through a save, so the saved length less the bytes kept after the
    // last list is where the last list ends.
    const std::size_t end = SerializeLevel(level).size() - level.TrailingBytes.size();
    const std::size_t before = kPaletteBytes + BytesAfterPalette(level);
    if (end > bytes.size() || before > end)
        return false;
    offset = end - before;
    return PaletteAt(bytes, offset, level.Palette);
}

bool ReadLevel(const QString& path, std::vector<uint8_t>& bytes, LevelData& level, QTextStream& err,
               FileSystemOps& ops) {
    if (FileResult read = ReadRegularFile(path, bytes, kMaxLevelFileBytes, ops); !read) {
        err << "Error Loading file: " << path << " (" << read.reason << ")\n";
        return false;
    }
    const std::optional<LevelError> error = ParseLevel(bytes.data(), bytes.size(), level);
    if (!error)
        return true;
    err << "Error Loading file: " << path << " (at byte " << qulonglong(error->offset) << ": "
        << QString::fromStdString(error->message) << ")\n";
    return false;
}

int WritePalette(const LevelData& level, const QString& path, QTextStream& err, FileSystemOps& ops) {
    return ReportSave(path, WriteOutput(path, FormatPaletteFile(level.Palette), ops), err,
                      "Error Saving Palette");
}

// The palette file (standard input for "-") read whole into palette; nothing is written when any line
// fails, and the result says why. A file of fewer colours says so on report.
FileResult ReadPalette(const QString& path, PaletteColours& palette, QTextStream& report,
                       FileSystemOps& ops) {
    std::vector<uint8_t> bytes;
    FileResult read = IsStandardStream(path) ? ReadInput(path, bytes, kMaxPaletteFileBytes, ops)
                                             : ReadPaletteFileBytes(path, bytes, ops);
    if (read) {
        const PaletteReadResult result = ParsePaletteFile(bytes, palette);
        if (result.Read) {
            if (const std::string note = ShortPaletteNote(result); !note.empty())
                report << path << ": " << QString::fromStdString(note) << "\n";
            return {};
        }
        read = result.Read;
    }
    return read;
}

int SetPalette(std::vector<uint8_t> bytes, const LevelData& level, const QString& palettePath,
               const QString& outPath, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    std::size_t offset = 0;
    if (!FindPalette(bytes, level, offset)) {
        err << "lvxtool palette: the palette of the level cannot be located\n";
        return kFailed;
    }
    PaletteColours palette = level.Palette;
    if (const FileResult read = ReadPalette(palettePath, palette, ReportStream(outPath, out, err), ops);
        !read) {
        err << "Error loading Palette: " << palettePath << " (" << read.reason << ")\n";
        return kFailed;
    }
    // Only the palette's bytes change: every other byte, a tail after the last list too, stays.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        bytes[offset + 3 * i] = palette[i].r;
        bytes[offset + 3 * i + 1] = palette[i].g;
        bytes[offset + 3 * i + 2] = palette[i].b;
    }
    return ReportSave(outPath, WriteOutput(outPath, bytes, ops), err);
}

} // namespace

int Palette(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    const bool set = args.size() == 4 && args.at(1) == "--set";
    if (args.size() != 2 && !set) {
        err << "usage: lvxtool palette FILE OUT.pal | lvxtool palette FILE --set IN.pal OUT.lvx\n";
        return kUsage;
    }
    std::vector<uint8_t> bytes;
    LevelData level;
    if (!ReadLevel(args.at(0), bytes, level, err, ops))
        return kFailed;
    if (!set)
        return WritePalette(level, args.at(1), err, ops);
    return SetPalette(std::move(bytes), level, args.at(2), args.at(3), out, err, ops);
}

} // namespace dov::tool
