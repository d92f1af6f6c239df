// Saving: the target is replaced whole, and a save that cannot be done changes nothing on disk.
#include "LevelBuilder.h"
#include "LevelFile.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace dov::test {
namespace {

// Every file and folder under root: whether it is a folder, and the contents of the files.
using Entries = std::map<std::string, std::pair<bool, std::vector<uint8_t>>>;

Entries Snapshot(const QString& root) {
    Entries entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const bool folder = it.fileInfo().isDir();
        entries[QDir(root).relativeFilePath(it.filePath()).toStdString()] = {
            folder, folder ? std::vector<uint8_t>{} : ReadFileBytes(it.filePath())};
    }
    return entries;
}

class LevelSave : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        built_ = Build(RichLevel());
        current_ = LevelData{};
        ASSERT_TRUE(LoadLevelInto(current_, WriteFile(dir_, "level.lvx", built_.Bytes)));
        loaded_ = current_;
    }

    QTemporaryDir dir_;
    BuiltLevel built_;
    LevelData current_;
    LevelData loaded_;
};

// An older, longer file keeps no tail behind the new contents, and no scratch file stays behind.
TEST_F(LevelSave, ReplacesALongerFileWhole) {
    const QString target =
        WriteFile(dir_, "target.lvx", std::vector<uint8_t>(built_.Bytes.size() + 70000, 0xCC));
    ASSERT_TRUE(SaveLevel(current_, target));
    EXPECT_TRUE(SameBytesUpToLongList1(ReadFileBytes(target), built_));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"level.lvx", "target.lvx"}));
}

struct SaveFailureCase {
    const char* name;
    std::function<QString(const QTemporaryDir&)> target; // prepares the folder and names the target
};

// Cases show by their names in test listings.
void PrintTo(const SaveFailureCase& c, std::ostream* os) {
    *os << c.name;
}

const SaveFailureCase kSaveFailureCases[] = {
    {"FolderDoesNotExist", [](const QTemporaryDir& dir) { return dir.filePath("missing/out.lvx"); }},
    {"TargetIsAFolder",
     [](const QTemporaryDir& dir) {
         QDir(dir.path()).mkdir("out.lvx");
         WriteFile(dir, "out.lvx/inside.txt", {1, 2, 3});
         return dir.filePath("out.lvx");
     }},
    {"FolderIsAFile",
     [](const QTemporaryDir& dir) {
         WriteFile(dir, "plain", {4, 5, 6});
         return dir.filePath("plain/out.lvx");
     }},
};

class LevelSaveFailure : public LevelSave, public testing::WithParamInterface<SaveFailureCase> {};

TEST_P(LevelSaveFailure, ReturnsFalseAndChangesNothing) {
    const QString target = GetParam().target(dir_);
    const auto before = Snapshot(dir_.path());
    EXPECT_FALSE(SaveLevel(current_, target));
    EXPECT_EQ(Snapshot(dir_.path()), before) << "the failed save created or changed files";
    EXPECT_TRUE(current_ == loaded_);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSaveFailure, testing::ValuesIn(kSaveFailureCases),
                         [](const testing::TestParamInfo<SaveFailureCase>& info) { return info.param.name; });

} // namespace
} // namespace dov::test
