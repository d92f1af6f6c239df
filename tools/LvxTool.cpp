/*
 * Entry point of lvxtool: Run parses the global options, finds the command by name in kCommands
 * and passes it the remaining arguments, both text streams and the file-system operations. Beside
 * it are helpers the commands share: ReportLoad and ReportSave turn load and save results into a
 * message and an exit status, SaveLevelFile serialises a level through WriteOutput so "-" means
 * standard output, and UsageError prints a command's usage. LevelInfo builds the JSON that info
 * prints. kUsageText is both the printed help and the text CommandHelp cuts each command's help
 * from, so its layout is relied on.
 */
#include "LvxTool.h"

#include "LevelFile.h"
#include "LvxCheck.h"
#include "LvxDemo.h"
#include "LvxDiff.h"
#include "LvxExtents.h"
#include "LvxFaces.h"
#include "LvxPalette.h"
#include "LvxRender.h"
#include "LvxRoomInfo.h"
#include "LvxStreams.h"
#include "LvxTiles.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

namespace dov::tool {

namespace {

// Keep the layout as it is: each command entry starts with exactly two spaces and its continuation
// lines with more. CommandHelp tells entries apart by that indentation and takes everything from
// "Exit status:" onward.
const char* const kUsageText =
    "Usage: lvxtool COMMAND [ARGUMENTS]\n"
    "Batch work on level files (.lvx).\n\n"
    "Commands:\n"
    "  info FILE [--rooms]\n"
    "                     print the level's version and every count as JSON; with --rooms each room\n"
    "                     also gives its number, origin, heights, every count of its record and the\n"
    "                     bounds of its vertices in level coordinates (\"bounds\": null without any)\n"
    "  copy IN OUT        load IN and save it as OUT\n"
    "  palette FILE OUT.pal\n"
    "                     write the level's palette as a palette file (JASC-PAL)\n"
    "  palette FILE --set IN.pal OUT.lvx\n"
    "                     write a copy of the level with the palette read from IN.pal\n"
    "  tiles FILE OUTDIR [--format bmp|png]\n"
    "                     write every tile as an 8-bit indexed image with the level palette,\n"
    "                     named tile_001.bmp, tile_002.bmp, ... (OUTDIR is made when missing)\n"
    "  tiles FILE --set DIR OUT.lvx\n"
    "                     write a copy of the level whose pages are read from the tile_NNN.bmp and\n"
    "                     tile_NNN.png files of DIR (other pages stay); an 8-bit image with the level\n"
    "                     palette is taken index for index, any other image takes the nearest palette\n"
    "                     colour per pixel and the count of such pixels is reported. A file that is not\n"
    "                     256 x 256, two files for one tile, or a tile the level lacks: nothing written\n"
    "  extents FILE OUT.csv\n"
    "                     write the texture extents as a table: a header row, then one row per extent\n"
    "                     (Extent, Attribute, Tile, Corner1.XMarker, Corner1.XPixel, Corner1.YMarker,\n"
    "                     Corner1.YPixel, ... Corner4.YPixel)\n"
    "  extents FILE --set IN.csv OUT.lvx\n"
    "                     write a copy of the level with the extents read from IN.csv: columns in any\n"
    "                     order, Extent optional (it must then number the rows 1, 2, ...), Attribute and\n"
    "                     Tile 0..65535, corner fields 0..255; rows past the level's extents add extents,\n"
    "                     fewer rows than extents are refused. A bad row: its line is named, nothing "
    "written\n"
    "  faces FILE OUT.csv\n"
    "                     write each face's texture extent as a table: Room, Kind (Quad or Triangle),\n"
    "                     Face (1-based in its room's quads or triangles), Extent (1-based)\n"
    "  faces FILE --set IN.csv OUT.lvx\n"
    "                     write a copy of the level whose faces take the extents of IN.csv: one row per\n"
    "                     face in the order faces writes them (Room, Kind, Face optional and checked),\n"
    "                     Extent 1..65536. A bad row: its line is named, nothing written\n"
    "  usage FILE         print for every extent its tile and the number of faces and animation ranges\n"
    "                     using it with the rooms of those faces (CSV), then the tiles no extent uses\n"
    "  demo OUT.lvx [--seed N] [--rooms N]\n"
    "                     write the built-in demo building (12 rooms unless --rooms says\n"
    "                     otherwise, 1..1000); the same seed gives the same file\n"
    "  check FILE... [--json]\n"
    "                     list the problems of each level, one line each (FILE:ROOM:FACE: error: ...),\n"
    "                     or as JSON; exit status 1 when a file has an error or cannot be read\n"
    "  render FILE OUT.png [--size N] [--room R]\n"
    "                     draw the plan of the level's rooms from above, each floor textured, the longer\n"
    "                     side N pixels (256 unless said otherwise); with --room only room R. No display\n"
    "                     is needed (file managers use it for previews)\n"
    "  diff A B           print what differs between two levels: version, tiles (with the count of\n"
    "                     changed pixels), palette entries, texture extents, rooms, their vertices and\n"
    "                     faces, and every other section by name; nothing when they are the same\n"
    "  diff FILE          print the level as lines of text, one per tile, palette entry, extent, room,\n"
    "                     vertex and face, for version control (git's textconv)\n\n"
    "COMMAND --help prints the help of one command. Where a command writes one file, - as its name means\n"
    "standard output; - as the table of palette --set or extents --set means standard input.\n\n"
    "Exit status: 0 on success, 1 when a file cannot be loaded or saved or an input is refused (nothing\n"
    "is written then), 2 on a usage error.\n";

QJsonObject RoomInfo(const Room& room) {
    return QJsonObject{{"vertices", room.NumVertices},   {"rectangles", room.NumRectangles},
                       {"triangles", room.NumTriangles}, {"sprites", room.NumSprites},
                       {"portals", room.NumPortals},     {"zSectors", room.NumZSectors},
                       {"xSectors", room.NumXSectors},   {"flags", room.Flags}};
}

int Info(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    QStringList files = args;
    // --rooms may stand anywhere among the arguments and may be repeated; whatever is left must be
    // exactly one file name.
    const bool rooms = files.removeAll("--rooms") > 0;
    if (files.size() != 1) {
        err << "lvxtool info: wrong number of arguments\n" << kUsageText;
        return kUsage;
    }
    LevelData level;
    if (ReportLoad(files.at(0), ReadLevelFile(files.at(0), level, ops), err) != kOk)
        return kFailed;
    out << QJsonDocument(LevelInfo(level, rooms)).toJson(QJsonDocument::Indented);
    return kOk;
}

// Run checks the argument count against this command's table entry (2), so args.at(0) and
// args.at(1) exist here.
int Copy(const QStringList& args, QTextStream&, QTextStream& err, FileSystemOps& ops) {
    LevelData level;
    if (ReportLoad(args.at(0), ReadLevelFile(args.at(0), level, ops), err) != kOk)
        return kFailed;
    return ReportSave(args.at(1), SaveLevelFile(args.at(1), level, ops), err);
}

// The help of one command: its entries of the usage text (the lines from "  name " up to the next
// command), then the exit statuses.
QString CommandHelp(const QString& name) {
    const QString usage = kUsageText;
    // Only the text after "Commands:\n" is scanned. A line with exactly two leading spaces opens
    // an entry, and the entry is kept when its first word equals name. A line with three or more
    // spaces continues the current entry, and any other line, such as a blank one, ends it. So
    // "tiles" collects both tiles entries, while "tile" matches none and gives only the header and
    // the exit statuses.
    const QStringList lines = usage.section("Commands:\n", 1).split('\n');
    QString help = "Usage:\n";
    bool inside = false;
    for (const QString& line : lines) {
        const bool commandLine = line.startsWith("  ") && !line.startsWith("   ");
        if (commandLine)
            inside = line.mid(2).section(' ', 0, 0) == name;
        else if (!line.startsWith("   "))
            inside = false;
        if (inside)
            help += line + "\n";
    }
    return help + "\n" + usage.mid(usage.indexOf("Exit status:"));
}

struct Command {
    const char* name;
    int arguments; // -1: the command checks its arguments itself
    int (*run)(const QStringList&, QTextStream&, QTextStream&, FileSystemOps&);
};

// Run searches this table in order and runs the first entry whose name matches. A count of 0 or
// more makes Run refuse any other number of arguments with a usage error before the command
// starts.
const Command kCommands[] = {{"info", -1, Info},     {"copy", 2, Copy},        {"palette", -1, Palette},
                             {"tiles", -1, Tiles},   {"extents", -1, Extents}, {"faces", -1, Faces},
                             {"usage", -1, Usage},   {"demo", -1, Demo},       {"check", -1, Check},
                             {"render", -1, Render}, {"diff", -1, Diff}};

} // namespace

int ReportLoad(const QString& path, const std::optional<LevelError>& error, QTextStream& err) {
    if (!error)
        return kOk;
    err << "Error Loading file: " << path << " (";
    // An unreadable file has no position to name; otherwise error->offset is printed as a byte
    // position before the message.
    if (!error->unreadable)
        err << "at byte " << qulonglong(error->offset) << ": ";
    err << QString::fromStdString(error->message) << ")\n";
    return kFailed;
}

// This goes through WriteOutput, so an output path of "-" writes the serialised level to standard
// output instead of to a file.
FileResult SaveLevelFile(const QString& path, const LevelData& level, FileSystemOps& ops) {
    return WriteOutput(path, SerializeLevel(level), ops);
}

// A result that converts to true counts as success; otherwise what, the path and result.reason go
// to err on one line.
int ReportSave(const QString& path, const FileResult& result, QTextStream& err, const char* what) {
    if (result)
        return kOk;
    err << what << ": " << path << " (" << result.reason << ")\n";
    return kFailed;
}

int UsageError(QTextStream& err, const char* command, const QString& why, const char* usage) {
    err << "lvxtool " << command << ": " << why << "\n" << usage;
    return kUsage;
}

QJsonObject LevelInfo(const LevelData& level, bool roomDetails) {
    QJsonArray rooms;
    // Rooms is indexed from 1, so r runs from 1 to the room count and is also the room number that
    // RoomDetails reports.
    for (int r = 1; r <= level.Rooms.size(); ++r) {
        QJsonObject room = RoomInfo(level.Rooms(r));
        if (roomDetails) {
            const QJsonObject details = RoomDetails(level.Rooms(r), r);
            // insert replaces any key the base object already has. The keys RoomInfo and
            // RoomDetails produce do not overlap, so every field of both is kept.
            for (auto field = details.begin(); field != details.end(); ++field)
                room.insert(field.key(), field.value());
        }
        rooms.append(room);
    }
    // meshPointers is the NumMeshPointers field, while meshesParsed is the size of Meshes, so any
    // gap between the two shows in the output.
    return QJsonObject{{"version", qint64(level.Version)},
                       {"tiles", asSigned(level.NumTiles)},
                       {"rooms", level.NumRooms},
                       {"textureExtents", asSigned(level.NumTextureExtents)},
                       {"spriteTextures", asSigned(level.NumSpriteTextures)},
                       {"textureAnims", level.NumTextureAnims},
                       {"meshPointers", asSigned(level.NumMeshPointers)},
                       {"meshesParsed", static_cast<int>(level.Meshes.size())},
                       {"roomList", rooms}};
}

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Batch work on level files (.lvx).");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    parser.addOption(help);
    const QCommandLineOption version({"v", "version"}, "Show the version.");
    parser.addOption(version);
    parser.addPositionalArgument(
        "command", "info, copy, palette, tiles, extents, faces, usage, demo, check, render or diff");
    // Options after the command name belong to the command (palette --set).
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // Options before the command are parsed here, so an unknown one, as in "lvxtool --foo info",
    // is a usage error. After the command name, everything stays as positional arguments for the
    // command.
    if (!parser.parse(QStringList{"lvxtool"} + arguments)) {
        err << parser.errorText() << "\n" << kUsageText;
        return kUsage;
    }
    // -h or --help before the command prints the whole usage; after the command it prints that
    // command's own help instead.
    if (parser.isSet(help)) {
        out << kUsageText;
        return kOk;
    }
    if (parser.isSet(version)) {
        out << "lvxtool " << DOVURERED_VERSION << "\n";
        return kOk;
    }
    // args holds the command name first, then every argument after it, options included.
    QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err << kUsageText;
        return kUsage;
    }
    const QString name = args.takeFirst();
    for (const Command& command : kCommands) {
        if (name != command.name)
            continue;
        // Help is looked for before the argument count is checked, so "copy --help" prints help
        // rather than a count error, and any other arguments are ignored then.
        if (args.contains("--help") || args.contains("-h")) {
            out << CommandHelp(name);
            return kOk;
        }
        if (command.arguments >= 0 && args.size() != command.arguments) {
            err << "lvxtool " << name << ": wrong number of arguments\n" << kUsageText;
            return kUsage;
        }
        return command.run(args, out, err, ops);
    }
    // Reached only when no entry of kCommands has this name.
    err << "lvxtool: unknown command '" << name << "'\n" << kUsageText;
    return kUsage;
}

} // namespace dov::tool
