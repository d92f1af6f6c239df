// lvxtool demo: the file it writes is the demo level of the given seed and size, reads back and copies
// byte-identical; bad options are usage errors and an unwritable target a failure.
#include "DemoLevel.h"
#include "LevelBuilder.h"
#include "LevelFile.h"
#include "LvxRun.h"
#include "LvxTool.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dov::test {
namespace {

TEST(LvxDemo, WritesTheDemoLevelOfTheSeedAndSizeAndCopiesByteIdentical) {
    QTemporaryDir dir;
    // Each case pairs extra options with the DemoOptions whose level the file must equal. With no
    // options, the level must match DemoOptions{}, and "--seed 42" alone gives {42, 12}.
    const struct {
        QStringList options;
        DemoOptions expected;
    } cases[] = {{{}, {}},
                 {{"--seed", "42"}, {42, 12}},
                 {{"--rooms", "30", "--seed", "4294967295"}, {4294967295u, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        // All cases write the same path, so each run overwrites the previous demo file.
        const QString path = dir.filePath("demo.lvx");
        const Outcome outcome = Lvx(QStringList{"demo", path} + c.options);
        ASSERT_EQ(outcome.status, tool::kOk) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.out.contains(QString("%1 rooms").arg(c.expected.rooms)))
            << outcome.out.toStdString();
        const std::vector<uint8_t> bytes = ReadFileBytes(path);
        // The file must equal a fresh serialization of MakeDemoLevel for the same options, so the
        // same seed and room count always give the same bytes.
        EXPECT_EQ(bytes, SerializeLevel(MakeDemoLevel(c.expected)));

        const QString copy = dir.filePath("copy.lvx");
        // Copying the file must give identical bytes, so reading and writing the level loses
        // nothing.
        ASSERT_EQ(Lvx({"copy", path, copy}).status, tool::kOk);
        EXPECT_EQ(ReadFileBytes(copy), bytes);
    }
}

TEST(LvxDemo, BadOptionsAreUsageErrorsAndAnUnwritableTargetFails) {
    QTemporaryDir dir;
    const QString out = dir.filePath("x.lvx");
    const struct {
        QStringList arguments;
        int status;
        QString message; // expected on stderr
    } cases[] = {
        {{"demo"}, tool::kUsage, "wrong number of arguments"},
        {{"demo", out, dir.filePath("y.lvx")}, tool::kUsage, "wrong number of arguments"},
        {{"demo", out, "--rooms", "0"},
         tool::kUsage,
         "number of rooms must be a whole number from 1 to 1000"},
        {{"demo", out, "--rooms", "1001"}, tool::kUsage, "not '1001'"},
        {{"demo", out, "--rooms", "12.5"}, tool::kUsage, "not '12.5'"},
        {{"demo", out, "--seed", "-1"}, tool::kUsage, "seed must be a whole number from 0 to 4294967295"},
        {{"demo", out, "--seed", "4294967296"}, tool::kUsage, "not '4294967296'"},
        {{"demo", out, "--seed", "many"}, tool::kUsage, "not 'many'"},
        {{"demo", out, "--seed"}, tool::kUsage, "Missing value after '--seed'"},
        {{"demo", out, "--colour", "red"}, tool::kUsage, "Unknown option 'colour'"},
        {{"demo", dir.path()}, tool::kFailed, "Error Saving File: " + dir.path()},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Lvx(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains(c.message)) << outcome.err.toStdString();
        // Every usage error also prints the demo command's usage line.
        if (c.status == tool::kUsage) {
            EXPECT_TRUE(outcome.err.contains("Usage: lvxtool demo OUT.lvx")) << outcome.err.toStdString();
        }
    }
    // None of the cases, failing or refused, may leave x.lvx behind.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
} // namespace dov::test
