#include "LvxTool.h"

#include "LevelFile.h"
#include "LvxDemo.h"
#include "LvxPalette.h"
#include "LvxTiles.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

namespace dov::tool {

namespace {

const char* const kUsageText =
    "Usage: lvxtool COMMAND [ARGUMENTS]\n"
    "Batch work on level files (.lvx).\n\n"
    "Commands:\n"
    "  info FILE          print the level's version and every count as JSON\n"
    "  copy IN OUT        load IN and save it as OUT\n"
    "  palette FILE OUT.pal\n"
    "                     write the level's palette as a palette file (JASC-PAL)\n"
    "  palette FILE --set IN.pal OUT.lvx\n"
    "                     write a copy of the level with the palette read from IN.pal\n"
    "  tiles FILE OUTDIR [--format bmp|png]\n"
    "                     write every tile as an 8-bit indexed image with the level palette,\n"
    "                     named tile_001.bmp, tile_002.bmp, ... (OUTDIR is made when missing)\n"
    "  demo OUT.lvx [--seed N] [--rooms N]\n"
    "                     write the built-in demo building (12 rooms unless --rooms says\n"
    "                     otherwise, 1..1000); the same seed gives the same file\n\n"
    "Exit status: 0 on success, 1 when a file cannot be loaded or saved, 2 on a usage error.\n";

int MeshesParsed(const LevelData& level) {
    int parsed = 0;
    if (asSigned(level.NumMeshDataWords) >= 1) {
        for (int i = 1; i <= level.MeshPointers.size(); ++i)
            parsed += (i == 1 || level.MeshPointers(i) > 0) ? 1 : 0;
    }
    return parsed;
}

QJsonObject RoomInfo(const Room& room) {
    return QJsonObject{{"vertices", room.NumVertices},   {"rectangles", room.NumRectangles},
                       {"triangles", room.NumTriangles}, {"sprites", room.NumSprites},
                       {"portals", room.NumPortals},     {"zSectors", room.NumZSectors},
                       {"xSectors", room.NumXSectors},   {"flags", room.Flags}};
}

bool Load(const QString& path, LevelData& level, QTextStream& err) {
    LevelError error;
    if (ReadLevelFile(path, level, &error))
        return true;
    err << "Error Loading file: " << path << " (at byte " << qulonglong(error.offset) << ": "
        << QString::fromStdString(error.message) << ")\n";
    return false;
}

int Info(const QStringList& args, QTextStream& out, QTextStream& err) {
    LevelData level;
    if (!Load(args.at(0), level, err))
        return kFailed;
    out << QJsonDocument(LevelInfo(level)).toJson(QJsonDocument::Indented);
    return kOk;
}

int Copy(const QStringList& args, QTextStream&, QTextStream& err) {
    LevelData level;
    if (!Load(args.at(0), level, err))
        return kFailed;
    if (!WriteFileAtomically(args.at(1), SerializeLevel(level))) {
        err << "Error Saving File: " << args.at(1) << "\n";
        return kFailed;
    }
    return kOk;
}

struct Command {
    const char* name;
    int arguments; // -1: the command checks its arguments itself
    int (*run)(const QStringList&, QTextStream&, QTextStream&);
};

const Command kCommands[] = {
    {"info", 1, Info}, {"copy", 2, Copy}, {"palette", -1, Palette}, {"tiles", -1, Tiles}, {"demo", -1, Demo}};

} // namespace

QJsonObject LevelInfo(const LevelData& level) {
    QJsonArray rooms;
    for (const Room& room : level.Rooms)
        rooms.append(RoomInfo(room));
    return QJsonObject{{"version", qint64(level.Version)},
                       {"tiles", asSigned(level.NumTiles)},
                       {"rooms", level.NumRooms},
                       {"textureExtents", asSigned(level.NumTextureExtents)},
                       {"spriteTextures", asSigned(level.NumSpriteTextures)},
                       {"textureAnims", level.NumTextureAnims},
                       {"meshPointers", asSigned(level.NumMeshPointers)},
                       {"meshesParsed", MeshesParsed(level)},
                       {"roomList", rooms}};
}

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Batch work on level files (.lvx).");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    parser.addOption(help);
    parser.addPositionalArgument("command", "info, copy, palette, tiles or demo");
    // Options after the command name belong to the command (palette --set).
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(QStringList{"lvxtool"} + arguments)) {
        err << parser.errorText() << "\n" << kUsageText;
        return kUsage;
    }
    if (parser.isSet(help)) {
        out << kUsageText;
        return kOk;
    }
    QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err << kUsageText;
        return kUsage;
    }
    const QString name = args.takeFirst();
    for (const Command& command : kCommands) {
        if (name != command.name)
            continue;
        if (command.arguments >= 0 && args.size() != command.arguments) {
            err << "lvxtool " << name << ": wrong number of arguments\n" << kUsageText;
            return kUsage;
        }
        return command.run(args, out, err);
    }
    err << "lvxtool: unknown command '" << name << "'\n" << kUsageText;
    return kUsage;
}

} // namespace dov::tool
