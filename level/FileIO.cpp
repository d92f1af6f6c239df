// Checked, atomic file writes and bounded reads of regular files, straight on the system calls: the
// library file classes buffer writes and report a failed write only when they flush, which lets a full
// disk go unnoticed, and they open a FIFO blocking.
#include "FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dov {

ssize_t FileSystemOps::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
ssize_t FileSystemOps::Read(int fd, void* data, std::size_t size) {
    return ::read(fd, data, size);
}
int FileSystemOps::Fsync(int fd) {
    return ::fsync(fd);
}
int FileSystemOps::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileSystemOps& SystemFileOps() {
    // Stateless: one shared instance serves every caller.
    static FileSystemOps ops;
    return ops;
}

namespace {

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What kind of thing a file that is not a regular file is, for messages.
QString NotRegular(mode_t mode) {
    if (S_ISDIR(mode))
        return "it is a folder, not a file";
    if (S_ISFIFO(mode))
        return "it is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a regular file";
    return "it is not a regular file";
}

// Closes a descriptor when it goes away.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports close's own result (some file systems report write errors only there).
    int close() {
        const int result = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return result;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

// Where a write to path really goes: the target of a symbolic link (through every link in a chain),
// or path itself.
QByteArray ResolveTarget(const QString& path) {
    QByteArray target = QFile::encodeName(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length =
            ::readlink(target.constData(), link.data(), static_cast<std::size_t>(link.size()));
        if (length < 0)
            return target;
        link.resize(length);
        if (!link.startsWith('/')) {
            const int slash = target.lastIndexOf('/');
            link = (slash >= 0 ? target.left(slash + 1) : QByteArray()) + link;
        }
        target = link;
    }
    return target;
}

FileResult WriteAll(FileSystemOps& ops, int fd, const uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ops.Write(fd, data + done, size - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::Failed(SystemError(errno));
        }
        if (wrote == 0)
            return FileResult::Failed(SystemError(ENOSPC));
        done += static_cast<std::size_t>(wrote);
    }
    return {};
}

// The folder part of target, with its trailing slash ("" for a name without one).
QByteArray FolderOf(const QByteArray& target) {
    const int slash = target.lastIndexOf('/');
    return slash >= 0 ? target.left(slash + 1) : QByteArray();
}

// The temporary file a save writes: unnamed (O_TMPFILE) where the file system allows, so that a save
// killed at any moment leaves nothing behind; otherwise a new file with a short hidden name, which is
// removed on every failure. The short name lets any name the system takes be saved.
class TemporaryFile {
  public:
    explicit TemporaryFile(const QByteArray& target) : folder_(FolderOf(target)) {}
    ~TemporaryFile() { Discard(); }

    // Makes the file; false with errno set when none can be made.
    bool Make() {
        const QByteArray dir = folder_.isEmpty() ? QByteArray(".") : folder_;
        const int unnamed = ::open(dir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (unnamed >= 0) {
            fd_.reset(unnamed);
            return true;
        }
        // Only a file system without unnamed files falls back; any other error (no permission, a full
        // disk) is the save's failure.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
            return false;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = NewName();
            const int made = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (made >= 0) {
                fd_.reset(made);
                name_ = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        errno = EEXIST;
        return false;
    }

    int fd() const { return fd_.get(); }

    // Gives an unnamed file a name in the folder, for the rename over the target; false with errno set.
    bool Name() {
        if (!name_.isEmpty())
            return true;
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd_.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = NewName();
            if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0 ||
                ::linkat(fd_.get(), "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        errno = EEXIST;
        return false;
    }

    const QByteArray& name() const { return name_; }
    int Close() { return fd_.close(); }
    // After the rename the name belongs to the target.
    void Committed() { name_.clear(); }

  private:
    QByteArray NewName() const {
        return folder_ + ".dov" + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
    }
    void Discard() {
        fd_.reset();
        if (!name_.isEmpty())
            ::unlink(name_.constData());
        name_.clear();
    }

    QByteArray folder_;
    QByteArray name_;
    Descriptor fd_;
};

} // namespace

QString FileFailureText(const QString& headline, const QString& path, const FileResult& result) {
    return headline + "\n" + FileAndReason(path, result);
}

QString FileAndReason(const QString& path, const FileResult& result) {
    return QDir::toNativeSeparators(path) + ": " + result.reason;
}

FileResult CheckRegularFile(const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileResult::Failed(SystemError(errno));
    return S_ISREG(st.st_mode) ? FileResult() : FileResult::Failed(NotRegular(st.st_mode));
}

FileResult WriteFileAtomically(const QString& path, const uint8_t* data, std::size_t size,
                               FileSystemOps& ops) {
    if (path.isEmpty())
        return FileResult::Failed(SystemError(ENOENT));
    // A link loop can be neither followed nor replaced: the save fails with the system's reason and the
    // links stay as they are.
    struct stat through;
    if (::stat(QFile::encodeName(path).constData(), &through) != 0 && errno == ELOOP)
        return FileResult::Failed(SystemError(ELOOP));
    const QByteArray target = ResolveTarget(path);
    struct stat old;
    const bool replacing = ::stat(target.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return FileResult::Failed(NotRegular(old.st_mode));

    TemporaryFile temp(target);
    if (!temp.Make())
        return FileResult::Failed(SystemError(errno));
    if (FileResult written = WriteAll(ops, temp.fd(), data, size); !written)
        return written;
    if (replacing) {
        // Owner and group first: changing them clears the set-id bits, which the mode then restores.
        // Only a privileged process may give a file away, and some file systems keep no owner or mode
        // at all; such a refusal is expected and leaves the new file as the system made it.
        const auto refused = [](int error) { return error == EPERM || error == EINVAL || error == ENOTSUP; };
        if (::fchown(temp.fd(), old.st_uid, old.st_gid) != 0 && !refused(errno))
            return FileResult::Failed(SystemError(errno));
        if (::fchmod(temp.fd(), old.st_mode & 07777) != 0 && !refused(errno))
            return FileResult::Failed(SystemError(errno));
    }
    if (ops.Fsync(temp.fd()) != 0)
        return FileResult::Failed(SystemError(errno));
    // The file gets its name only now, just before it replaces the target.
    if (!temp.Name())
        return FileResult::Failed(SystemError(errno));
    if (temp.Close() != 0)
        return FileResult::Failed(SystemError(errno));
    if (ops.Rename(temp.name().constData(), target.constData()) != 0)
        return FileResult::Failed(SystemError(errno));
    temp.Committed();
    // The rename itself reaches the disk with the folder; a folder that cannot be flushed is no failure
    // of the write, which has already replaced the file.
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return {};
}

FileResult WriteFileAtomically(const QString& path, const std::vector<uint8_t>& bytes, FileSystemOps& ops) {
    return WriteFileAtomically(path, bytes.data(), bytes.size(), ops);
}

FileResult WriteFileAtomically(const QString& path, const QByteArray& bytes, FileSystemOps& ops) {
    return WriteFileAtomically(path, reinterpret_cast<const uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()), ops);
}

namespace {

template <class Bytes>
FileResult ReadInto(const QString& path, Bytes& bytes, std::int64_t maxBytes, FileSystemOps& ops) {
    // The type is looked at before opening, so that opening has no effect on a device; the open itself
    // never waits (a FIFO would wait for a writer), and the type is checked again on what was opened.
    if (FileResult regular = CheckRegularFile(path); !regular)
        return regular;
    Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return FileResult::Failed(SystemError(errno));
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return FileResult::Failed(SystemError(errno));
    if (!S_ISREG(st.st_mode))
        return FileResult::Failed(NotRegular(st.st_mode));
    if (st.st_size > maxBytes)
        return FileResult::Failed(QString("the file is too large (%1 bytes; at most %2 are read)")
                                      .arg(qint64(st.st_size))
                                      .arg(maxBytes));
    const auto size = static_cast<std::size_t>(st.st_size);
    bytes.resize(static_cast<decltype(bytes.size())>(size));
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ops.Read(fd.get(), reinterpret_cast<char*>(bytes.data()) + done, size - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::Failed(SystemError(errno));
        }
        if (got == 0)
            return FileResult::Failed("the file got shorter while it was read");
        done += static_cast<std::size_t>(got);
    }
    return {};
}

} // namespace

FileResult ReadRegularFile(const QString& path, std::vector<uint8_t>& bytes, std::int64_t maxBytes,
                           FileSystemOps& ops) {
    return ReadInto(path, bytes, maxBytes, ops);
}

FileResult ReadRegularFile(const QString& path, QByteArray& bytes, std::int64_t maxBytes,
                           FileSystemOps& ops) {
    return ReadInto(path, bytes, maxBytes, ops);
}

} // namespace dov
