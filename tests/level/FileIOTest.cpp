// The one file writer and reader: every failure leaves the old file byte-identical and says why; only
// regular files are read or replaced, and nothing waits on a FIFO; links, mode and owner survive.
#include "FileIO.h"

#include "FailingFileOps.h"
#include "LevelBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dov::test {
namespace {

// Each test gets its own temporary folder, removed with the fixture. old (3,000 bytes of 0x11) and
// fresh (70,000 bytes of 0x22) differ in size and fill, so a file holding any part of fresh, or a
// mix of the two, never equals old.
class FileIOTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Makes an owner-only named pipe and returns its path. It uses EXPECT because a gtest ASSERT
    // can only stand in a function returning void.
    QString Fifo(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    QTemporaryDir dir;
    const std::vector<uint8_t> old = std::vector<uint8_t>(3000, 0x11);
    const std::vector<uint8_t> fresh = std::vector<uint8_t>(70000, 0x22);
};

// The same target serves every failure point in turn, so each pass also shows that the earlier
// failed saves left neither a changed target nor a stray file.
TEST_F(FileIOTest, EveryFailureKeepsTheOldFileRemovesTheTemporaryAndSaysWhy) {
    const FailurePoint points[] = {{"first byte", FailAt::FirstByte},
                                   {"inside the data", FailAt::InsideTheData},
                                   {"flush", FailAt::Flush},
                                   {"rename", FailAt::Rename}};
    const QString target = WriteFile(dir, "target.bin", old);
    for (const FailurePoint& point : points) {
        SCOPED_TRACE(point.name);
        // A new ops object per point keeps the state of one failure out of the next.
        FailingFileOps ops(point.at, 1000);
        const FileResult result = WriteFileAtomically(target, fresh, ops);
        EXPECT_FALSE(result);
        // The expected text is the C library's message for ENOSPC, so the save must pass on the
        // failed operation's own error.
        EXPECT_EQ(result.reason, "No space left on device");
        EXPECT_EQ(ReadFileBytes(target), old);
        // Only target.bin in the folder means the temporary file went away on every failure path,
        // the rename included.
        EXPECT_EQ(AllEntries(dir.path()), QStringList{"target.bin"});
    }
}

TEST_F(FileIOTest, ShortAndInterruptedWritesStillWriteEverything) {
    // Writes of at most 7 bytes, every other one interrupted before it wrote anything.
    struct Choppy : FileSystemOps {
        int calls = 0;
        ssize_t Write(int fd, const void* data, std::size_t size) override {
            // Calls 2, 4, 6 and so on fail. Calls 1, 3, 5 succeed with at most 7 bytes.
            if (++calls % 2 == 0) {
                errno = EINTR;
                return -1;
            }
            return FileSystemOps::Write(fd, data, std::min<std::size_t>(size, 7));
        }
    } ops;
    const QString target = WriteFile(dir, "target.bin", old);
    const std::vector<uint8_t> bytes(1001, 0x5A);
    ASSERT_TRUE(WriteFileAtomically(target, bytes, ops));
    EXPECT_EQ(ReadFileBytes(target), bytes);
    // 1,001 bytes are 143 writes of 7, with an interrupted call between each two, so at least 285
    // calls. More than 200 shows the writer retried after EINTR and continued after short writes.
    EXPECT_GT(ops.calls, 200);
}

TEST_F(FileIOTest, OnlyRegularFilesAreReplaced) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // The FIFO has no reader, so a save that opened it for writing in blocking mode would hang
    // instead of returning.
    const QString targets[] = {Fifo("fifo"), dir.filePath("folder")};
    for (const QString& target : targets) {
        const FileResult result = WriteFileAtomically(target, fresh);
        EXPECT_FALSE(result) << target.toStdString();
        EXPECT_TRUE(result.reason.contains("not a")) << result.reason.toStdString();
    }
    struct stat st;
    // A rename onto the FIFO's name would have left a regular file there.
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("fifo")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
    EXPECT_EQ(AllEntries(dir.path()), (QStringList{"fifo", "folder"}));
}

TEST_F(FileIOTest, ALinkIsKeptAndItsTargetWritten) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    const QString target = WriteFile(dir, "real/level.lvx", old);
    const QString link = dir.filePath("link.lvx");
    // The link text is relative, so it resolves against the link's own folder, giving
    // real/level.lvx.
    ASSERT_TRUE(QFile::link("real/level.lvx", link));
    ASSERT_TRUE(WriteFileAtomically(link, fresh));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFileBytes(target), fresh);
    EXPECT_EQ(AllEntries(dir.filePath("real")), QStringList{"level.lvx"});
}

TEST_F(FileIOTest, ModeAndWherePossibleOwnerAreKept) {
    const QString target = WriteFile(dir, "target.bin", old);
    const QByteArray name = QFile::encodeName(target);
    const bool root = ::geteuid() == 0;
    // Set-group-id and sticky bits too; only a privileged process may give the file to another owner.
    const mode_t mode = root ? 03640 : 0640;
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
    if (root)
        ASSERT_EQ(::chown(name.constData(), 4321, 8765), 0);
    ASSERT_TRUE(WriteFileAtomically(target, fresh));
    struct stat st;
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    // The mask 07777 keeps permission and special bits and drops the file-type bits, so the new
    // file must carry the old mode exactly.
    EXPECT_EQ(st.st_mode & 07777, mode);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 8765u);
    }
}

TEST_F(FileIOTest, ReadingRefusesFifosDevicesFoldersAndLinkLoopsAtOnce) {
    // A FIFO with no writer would block an ordinary open for ever; the test ends by returning.
    ASSERT_TRUE(QFile::link("loop-b", dir.filePath("loop-a")));
    ASSERT_TRUE(QFile::link("loop-a", dir.filePath("loop-b")));
    // Fifo returns an absolute path. The reader must follow to-fifo and refuse the FIFO it
    // reaches.
    ASSERT_TRUE(QFile::link(Fifo("fifo"), dir.filePath("to-fifo")));
    const struct {
        QString source;
        QString reason;
    } cases[] = {{dir.filePath("fifo"), "it is a FIFO, not a regular file"},
                 {dir.filePath("to-fifo"), "it is a FIFO, not a regular file"},
                 {"/dev/null", "it is a device, not a regular file"},
                 {"/dev/zero", "it is a device, not a regular file"},
                 {dir.path(), "it is a folder, not a file"},
                 {dir.filePath("loop-a"), "Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes;
        const FileResult result = ReadRegularFile(c.source, bytes, kMaxLevelFileBytes);
        EXPECT_FALSE(result) << c.source.toStdString();
        EXPECT_EQ(result.reason, c.reason) << c.source.toStdString();
        // A refused read leaves the output empty, with no partial bytes.
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(FileIOTest, ALinkLoopIsNoSaveTargetAndStaysALink) {
    const QString loop = dir.filePath("loop-a");
    ASSERT_TRUE(QFile::link("loop-b", loop));
    ASSERT_TRUE(QFile::link("loop-a", dir.filePath("loop-b")));
    const FileResult result = WriteFileAtomically(loop, fresh);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "Too many levels of symbolic links");
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
    EXPECT_EQ(AllEntries(dir.path()), (QStringList{"loop-a", "loop-b"}));
}

TEST_F(FileIOTest, ASaveKilledBeforeItsCommitLeavesOnlyTheOldFile) {
    // The child process saves and is killed by the system inside the data and after the last byte is on
    // disk, before the new file replaces the old one; nothing but the old file may be left.
    struct Killing : FileSystemOps {
        bool inData = false;
        std::size_t written = 0;
        ssize_t Write(int fd, const void* data, std::size_t size) override {
            const ssize_t wrote = FileSystemOps::Write(fd, data, std::min<std::size_t>(size, 4096));
            written += std::size_t(std::max<ssize_t>(wrote, 0));
            // With writes of at most 4,096 bytes, the total first passes 20,000 at 20,480, after
            // the fifth write, with 49,520 of fresh's bytes still unwritten.
            if (inData && written > 20000)
                ::raise(SIGKILL);
            return wrote;
        }
        int Fsync(int fd) override {
            // The real sync runs first, so the data is on disk before SIGKILL. No handler can
            // catch that signal.
            FileSystemOps::Fsync(fd);
            ::raise(SIGKILL);
            return 0;
        }
    };
    const QString target = WriteFile(dir, "target.bin", old);
    for (const bool inData : {true, false}) {
        SCOPED_TRACE(inData ? "killed inside the data" : "killed between write and commit");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child's copy of the fixture is never destroyed. It dies by SIGKILL or leaves by
        // _exit, which runs no destructors, so the shared folder stays.
        if (child == 0) {
            Killing ops;
            ops.inData = inData;
            WriteFileAtomically(target, fresh, ops);
            ::_exit(0); // reached only when the kill did not happen
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that exited normally never reached its kill point, and the file checks would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        EXPECT_EQ(ReadFileBytes(target), old);
        // Nothing the killed save created may remain, though the child had no chance to clean up.
        EXPECT_EQ(AllEntries(dir.path()), QStringList{"target.bin"});
    }
}

TEST_F(FileIOTest, NamesUpToTheSystemsLimitAreSaved) {
    for (const int length : {250, 255}) {
        // The name is exactly length characters: for 255, 251 letters plus ".lvx".
        const QString name = QString(length - 4, u'n') + ".lvx";
        const QString target = dir.filePath(name);
        ASSERT_TRUE(WriteFileAtomically(target, old)) << length;
        // The second save replaces an existing file, so all a replacing save does beside the
        // target must work at this length too.
        ASSERT_TRUE(WriteFileAtomically(target, fresh)) << length;
        EXPECT_EQ(ReadFileBytes(target), fresh);
        EXPECT_TRUE(QFile::remove(target));
        EXPECT_TRUE(AllEntries(dir.path()).isEmpty());
    }
}

TEST_F(FileIOTest, AFileThatShrinksWhileItIsReadIsAnError) {
    // Cuts the file short after the first read, as another program truncating it would.
    struct Truncating : FileSystemOps {
        QByteArray path;
        bool cut = false;
        ssize_t Read(int fd, void* data, std::size_t size) override {
            const ssize_t got = FileSystemOps::Read(fd, data, std::min<std::size_t>(size, 100));
            // Truncation by path affects the descriptor already open. cut is set only once
            // truncate succeeds, so a failed attempt is retried on the next read.
            if (!cut && ::truncate(path.constData(), 150) == 0)
                cut = true;
            return got;
        }
    } ops;
    const QString source = WriteFile(dir, "source.bin", fresh);
    ops.path = QFile::encodeName(source);
    std::vector<uint8_t> bytes;
    const FileResult result = ReadRegularFile(source, bytes, kMaxLevelFileBytes, ops);
    // The cut must have happened, or the failure below could have another cause.
    EXPECT_TRUE(ops.cut);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "the file got shorter while it was read");
}

TEST_F(FileIOTest, AFileAboveTheLimitIsNotRead) {
    const QString source = WriteFile(dir, "source.bin", fresh);
    std::vector<uint8_t> bytes;
    // The limit is inclusive: the 70,000-byte file is refused under 69,999 and read under 70,000.
    EXPECT_FALSE(ReadRegularFile(source, bytes, 69999));
    ASSERT_TRUE(ReadRegularFile(source, bytes, 70000));
    EXPECT_EQ(bytes, fresh);
}

} // namespace
} // namespace dov::test
