// lvxtool check: each fixture's problem as one line in the form compilers use and as JSON, the exit status
// 0 without errors and 1 with one, a level that cannot be read as an error at its byte, usage errors 2.
#include "CheckFixtures.h"
#include "LevelBuilder.h"
#include "LvxRun.h"
#include "LvxTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

class LvxCheckTable : public testing::TestWithParam<CheckFixture> {};

TEST_P(LvxCheckTable, PrintsTheProblemAsACompilerLineAndExitsByItsSeverity) {
    const CheckFixture& fixture = GetParam();
    QTemporaryDir dir;
    const QString path = WriteLevelFile(dir, QString::fromStdString(fixture.Name) + ".lvx", fixture.Level);
    const Outcome text = Lvx({"check", path});
    // A run counts as failed only when the fixture has a problem and that problem's severity is
    // Error, so clean fixtures and warning fixtures must both exit with kOk.
    const bool error = !fixture.Clean && fixture.Severity == Severity::Error;
    EXPECT_EQ(text.status, error ? tool::kFailed : tool::kOk) << text.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, so a clean level gives zero
    // lines and a level with one problem gives exactly one.
    const QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);
    if (fixture.Clean) {
        EXPECT_TRUE(lines.isEmpty()) << text.out.toStdString();
        // The summary count goes to standard error, which keeps standard output limited to problem
        // lines.
        EXPECT_TRUE(text.err.contains("0 errors, 0 warnings in 1 file")) << text.err.toStdString();
    } else {
        ASSERT_EQ(lines.size(), 1) << text.out.toStdString();
        // The expected prefix is the path, a colon, the fixture's Location, a space, then the
        // severity word; the rest of the line only has to contain the fixture's Says text.
        const QString start =
            path + ":" + QString::fromStdString(fixture.Location) + " " + (error ? "error: " : "warning: ");
        EXPECT_TRUE(lines[0].startsWith(start))
            << lines[0].toStdString() << "\nexpected start: " << start.toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromStdString(fixture.Says))) << lines[0].toStdString();
    }

    // The same file is checked again with --json, and it must give the same exit status as the
    // text run.
    const Outcome json = Lvx({"check", "--json", path});
    EXPECT_EQ(json.status, text.status);
    const QJsonObject file =
        QJsonDocument::fromJson(json.out.toUtf8()).object()["files"].toArray().at(0).toObject();
    EXPECT_EQ(file["file"].toString(), path);
    // A level whose content breaks a rule is still readable; readable is false only for a file the
    // reader cannot parse, as the next test shows.
    EXPECT_TRUE(file["readable"].toBool());
    const QJsonArray problems = file["problems"].toArray();
    // This is an ASSERT so that problems.at(0) below is reached only when exactly one problem
    // exists.
    ASSERT_EQ(problems.size(), fixture.Clean ? 0 : 1) << json.out.toStdString();
    if (fixture.Clean)
        return;
    const QJsonObject problem = problems.at(0).toObject();
    EXPECT_EQ(problem["kind"].toString(), KindName(fixture.Kind));
    EXPECT_EQ(problem["severity"].toString(), error ? "error" : "warning");
    // Each field of the fixture's Place is compared as a plain integer in the JSON object.
    EXPECT_EQ(problem["room"].toInt(), fixture.Place.Room);
    EXPECT_EQ(problem["face"].toInt(), fixture.Place.Face);
    EXPECT_EQ(problem["extent"].toInt(), fixture.Place.Extent);
    EXPECT_EQ(problem["anim"].toInt(), fixture.Place.Anim);
    EXPECT_EQ(problem["meshPointer"].toInt(), fixture.Place.MeshPointer);
    EXPECT_TRUE(problem["message"].toString().contains(QString::fromStdString(fixture.Says)));
}

// Test names are taken from each fixture's Name, so googletest requires every Name to be unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, LvxCheckTable, testing::ValuesIn(CheckFixtures()),
                         [](const testing::TestParamInfo<CheckFixture>& info) { return info.param.Name; });

// Several files: every problem of each, the status of the worst; a file cut short is an error at its byte.
TEST(LvxCheck, ChecksEveryFileAndReportsAnUnreadableOneAtItsByte) {
    QTemporaryDir dir;
    const QString clean = WriteLevelFile(dir, "clean.lvx", CleanCheckLevel());
    LevelDesc warned = CleanCheckLevel();
    // Indices {1, 0} make the first animation range run from a higher extent back to a lower one,
    // which check reports as a warning and not an error.
    warned.TextureAnims[0].ExtentIndices = {1, 0};
    const QString warning = WriteLevelFile(dir, "warned.lvx", warned);
    std::vector<uint8_t> bytes = LevelBytes(CleanCheckLevel());
    // The serialized level is cut at 70000 bytes, so the JSON offset checked below must fall in
    // 1..70000.
    bytes.resize(70000);
    const QString cut = WriteFile(dir, "cut.lvx", bytes);

    // A warning alone leaves the status at kOk, and the clean file prints nothing, so the warned
    // file's line comes first.
    const Outcome warnedOnly = Lvx({"check", clean, warning});
    EXPECT_EQ(warnedOnly.status, tool::kOk);
    EXPECT_TRUE(warnedOnly.out.startsWith(warning + ": warning: animation range 1 runs backwards"));

    // Lines follow the order of the arguments: the clean file adds none, then cut.lvx, then
    // warned.lvx. The single unreadable file makes the whole run kFailed.
    const Outcome all = Lvx({"check", clean, cut, warning});
    EXPECT_EQ(all.status, tool::kFailed);
    const QStringList lines = all.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << all.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(cut + ": error: the level cannot be read at byte "))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(warning + ": warning: "));
    // The summary uses the singular for one error and one warning, and the plural for three files.
    EXPECT_TRUE(all.err.contains("1 error, 1 warning in 3 files")) << all.err.toStdString();

    // Here --json comes after the file name, so the option is accepted in either position.
    const Outcome json = Lvx({"check", cut, "--json"});
    EXPECT_EQ(json.status, tool::kFailed);
    const QJsonObject file =
        QJsonDocument::fromJson(json.out.toUtf8()).object()["files"].toArray().at(0).toObject();
    EXPECT_FALSE(file["readable"].toBool());
    const QJsonObject problem = file["problems"].toArray().at(0).toObject();
    EXPECT_EQ(problem["kind"].toString(), "unreadable");
    EXPECT_GT(problem["offset"].toInt(), 0);
    EXPECT_LE(problem["offset"].toInt(), 70000);

    // A file that does not exist is reported on standard output as an unreadable level with status
    // kFailed, not as a usage error.
    const Outcome missing = Lvx({"check", dir.filePath("none.lvx")});
    EXPECT_EQ(missing.status, tool::kFailed);
    EXPECT_TRUE(missing.out.startsWith(dir.filePath("none.lvx") + ": error: the level cannot be read: "));
}

TEST(LvxCheck, UsageErrors) {
    // There are three usage errors: no file at all, --json with no file, and an unknown option.
    // Each must leave standard output empty and explain itself on standard error.
    for (const QStringList& arguments :
         {QStringList{"check"}, QStringList{"check", "--json"}, QStringList{"check", "a.lvx", "--strict"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome outcome = Lvx(arguments);
        EXPECT_EQ(outcome.status, tool::kUsage);
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_FALSE(outcome.err.isEmpty());
    }
}

} // namespace
} // namespace dov::test
