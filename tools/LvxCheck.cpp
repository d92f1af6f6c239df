/*
 * Checks each level file named on the command line and reports its problems, either as one text
 * line per problem or as one JSON document covering every file. Check first splits the arguments
 * into options and file names. It then reads each file in turn: a file that cannot be read is
 * turned into a single error by Unreadable, and a readable one goes through CheckLevel and
 * CountProblems. Error and warning counts are added into one total across all files, and that
 * total decides both the closing summary and the exit status.
 */
#include "LvxCheck.h"

#include "LevelCheck.h"
#include "LevelFile.h"
#include "LvxTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace dov::tool {

namespace {

// "file:room:face: " as far as the place has them.
QString Location(const QString& file, const ProblemPlace& place) {
    // The room is added only when it is positive, and the face only inside a known room. For
    // example, Room 3 with Face 0 gives "a.lvx:3: ", while Room 0 with Face 5 gives just "a.lvx:
    // ".
    QString location = file + ":";
    if (place.Room > 0) {
        location += QString::number(place.Room) + ":";
        if (place.Face > 0)
            location += QString::number(place.Face) + ":";
    }
    // The trailing space lets the severity follow directly, as in "a.lvx:2:7: error: text".
    return location + " ";
}

// Place fields that are zero or below are left out, so each JSON problem carries only the parts of
// the place it actually has.
QJsonObject ProblemJson(const Problem& problem) {
    QJsonObject json{{"severity", SeverityName(problem.Severity)},
                     {"kind", KindName(problem.Kind)},
                     {"message", QString::fromStdString(problem.Message)}};
    const ProblemPlace& p = problem.Place;
    const auto put = [&json](const char* key, int value) {
        if (value > 0)
            json.insert(key, value);
    };
    put("room", p.Room);
    put("face", p.Face);
    // The face index is keyed by the face's kind and is written whenever a face is named, even if
    // the index itself is zero.
    if (p.Face > 0) {
        json.insert(p.Quad ? "quad" : "triangle", p.FaceIndex);
    }
    put("sprite", p.Sprite);
    put("extent", p.Extent);
    put("anim", p.Anim);
    put("frame", p.AnimFrame);
    put("tile", p.Tile);
    put("meshPointer", p.MeshPointer);
    return json;
}

// A file that cannot be read: one error, at the byte where reading stopped when the file could be opened.
QJsonObject Unreadable(const QString& file, const LevelError& error, QTextStream& out, bool json) {
    // A byte offset is given only when the file could be opened, that is, when unreadable is
    // false.
    QString message = "the level cannot be read";
    if (!error.unreadable)
        message += QString(" at byte %1").arg(qulonglong(error.offset));
    message += ": " + QString::fromStdString(error.message);
    // In text mode the line is printed at once; the JSON object is returned in both modes.
    if (!json)
        out << file << ": error: " << message << "\n";
    QJsonObject problem{{"severity", "error"}, {"kind", "unreadable"}, {"message", message}};
    if (!error.unreadable)
        problem.insert("offset", qint64(error.offset));
    return QJsonObject{{"file", file},
                       {"readable", false},
                       {"errors", 1},
                       {"warnings", 0},
                       {"problems", QJsonArray{problem}}};
}

} // namespace

int Check(const QStringList& args, QTextStream& out, QTextStream& err, FileSystemOps& ops) {
    QStringList files;
    bool json = false;
    // Options may appear anywhere among the file names, and a lone "-" counts as a file name, not
    // an option.
    for (const QString& arg : args) {
        if (arg == "--json") {
            json = true;
        } else if (arg.startsWith("-") && arg != "-") {
            err << "lvxtool check: unknown option '" << arg << "'\n";
            return kUsage;
        } else {
            files << arg;
        }
    }
    if (files.isEmpty()) {
        err << "lvxtool check: no level file given\nUsage: lvxtool check FILE... [--json]\n";
        return kUsage;
    }
    ProblemCount total;
    QJsonArray fileList;
    for (const QString& file : files) {
        LevelData level;
        // An unreadable file adds one error to the total, and its checks are skipped.
        if (const std::optional<LevelError> error = ReadLevelFile(file, level, ops)) {
            total.Errors += 1;
            fileList.append(Unreadable(file, *error, out, json));
            continue;
        }
        const std::vector<Problem> problems = CheckLevel(level);
        const ProblemCount count = CountProblems(problems);
        total.Errors += count.Errors;
        total.Warnings += count.Warnings;
        QJsonArray list;
        for (const Problem& problem : problems) {
            if (json)
                list.append(ProblemJson(problem));
            else
                out << Location(file, problem.Place) << SeverityName(problem.Severity) << ": "
                    << QString::fromStdString(problem.Message) << "\n";
        }
        fileList.append(QJsonObject{{"file", file},
                                    {"readable", true},
                                    {"errors", count.Errors},
                                    {"warnings", count.Warnings},
                                    {"problems", list}});
    }
    // JSON mode prints one document to out after all files are done. Text mode prints a summary to
    // err instead, for example "lvxtool check: 1 error, 2 warnings in 1 file".
    if (json)
        out << QJsonDocument(
                   QJsonObject{{"files", fileList}, {"errors", total.Errors}, {"warnings", total.Warnings}})
                   .toJson(QJsonDocument::Indented);
    else
        err << "lvxtool check: " << total.Errors << (total.Errors == 1 ? " error, " : " errors, ")
            << total.Warnings << (total.Warnings == 1 ? " warning" : " warnings") << " in " << files.size()
            << (files.size() == 1 ? " file\n" : " files\n");
    // Warnings alone never make the run fail.
    return total.Errors > 0 ? kFailed : kOk;
}

} // namespace dov::tool
