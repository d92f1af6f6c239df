#pragma once
// Every file the program reads whole or writes goes through here. Writes replace the target atomically
// (an unnamed temporary file in the target's folder, every write checked, flushed to disk, linked in and
// renamed over the target only at the end) and reads take only regular files within a bound for their
// kind, with plain reads into memory, never blocking on a FIFO or a device.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <sys/types.h>
#include <vector>

namespace dov {

// The low-level operations a file transfer goes through, with the system calls' contract: a count
// or 0 on success, -1 with errno set on failure. Tests pass an implementation that fails on cue.
class FileSystemOps {
  public:
    virtual ~FileSystemOps() = default;
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual ssize_t Read(int fd, void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Rename(const char* from, const char* to);
};

// The operations as the system performs them.
FileSystemOps& SystemFileOps();

// The outcome of a file transfer: on failure, why, in words (the system's text such as
// "No space left on device", or what was wrong with the file).
struct FileResult {
    bool ok = true;
    QString reason;

    explicit operator bool() const { return ok; }
    static FileResult Failed(QString why) { return {false, std::move(why)}; }
};

// Replaces the file at path with bytes. A symbolic link is followed: its target is written and the link
// stays. Only a regular file is ever replaced; a folder, FIFO or device is refused untouched. The new
// file keeps the replaced file's permission bits and, where the process may, its owner and group. On any
// failure the old file is byte-identical, the temporary file is gone and the result says why.
FileResult WriteFileAtomically(const QString& path, const uint8_t* data, std::size_t size,
                               FileSystemOps& ops = SystemFileOps());
FileResult WriteFileAtomically(const QString& path, const std::vector<uint8_t>& bytes,
                               FileSystemOps& ops = SystemFileOps());
FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes,
                               FileSystemOps& ops = SystemFileOps());

// The largest level file that is read (the level reader holds at most about ten times a file's size).
constexpr std::int64_t kMaxLevelFileBytes = std::int64_t(512) << 20;

// Reads the whole regular file at path into bytes. The file is opened without waiting (O_NONBLOCK) and
// checked on the open descriptor: a folder, FIFO, device or socket is refused at once with what it is,
// and so is a file larger than maxBytes, before anything is read. A link loop gives the system's reason.
// A file that gets shorter while it is read is an error.
FileResult ReadRegularFile(const QString& path, std::vector<uint8_t>& bytes, std::int64_t maxBytes,
                           FileSystemOps& ops = SystemFileOps());
FileResult ReadRegularFile(const QString& path, QByteArray& bytes, std::int64_t maxBytes,
                           FileSystemOps& ops = SystemFileOps());

// The text of a failed file command for a message: the command's headline, then on a second line the
// file (as the system writes paths) and the reason.
QString FileFailureText(const QString& headline, const QString& path, const FileResult& result);
// The second line alone: "file: reason".
QString FileAndReason(const QString& path, const FileResult& result);

// Whether path can be read as a regular file, and why not (it is missing, a folder, a FIFO, a device...),
// without opening it.
FileResult CheckRegularFile(const QString& path);

} // namespace dov
