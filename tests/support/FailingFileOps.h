#pragma once
// File operations that fail on cue, as a full disk or a failing device would, for every kind of file the
// program writes: the first write fails, a write fails part-way through the data (after some bytes went
// out in short writes), or the flush to disk fails.
#include "FileIO.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace dov::test {

enum class FailAt { FirstByte, InsideTheData, Flush, Rename };

struct FailurePoint {
    const char* name;
    FailAt at;
};

// The failure points every kind of file is tested with.
inline constexpr FailurePoint kWriteFailurePoints[] = {
    {"first byte", FailAt::FirstByte},
    {"inside the data", FailAt::InsideTheData},
    {"flush", FailAt::Flush},
};

class FailingFileOps : public FileSystemOps {
  public:
    explicit FailingFileOps(FailAt at, std::size_t after = 100, int error = ENOSPC)
        : at_(at), after_(after), error_(error) {}

    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (at_ == FailAt::FirstByte || (at_ == FailAt::InsideTheData && written_ >= after_))
            return Fail();
        // Short writes up to the failure, so that the writer must go on after each.
        if (at_ == FailAt::InsideTheData)
            size = std::min({size, after_ - written_, std::size_t(37)});
        const ssize_t wrote = FileSystemOps::Write(fd, data, size);
        if (wrote > 0)
            written_ += static_cast<std::size_t>(wrote);
        return wrote;
    }
    int Fsync(int fd) override { return at_ == FailAt::Flush ? Fail() : FileSystemOps::Fsync(fd); }
    int Rename(const char* from, const char* to) override {
        return at_ == FailAt::Rename ? Fail() : FileSystemOps::Rename(from, to);
    }

    std::size_t Written() const { return written_; }
    int Failures() const { return failures_; }
    // The system's words for the error the operations report.
    QString Reason() const { return QString::fromLocal8Bit(std::strerror(error_)); }

  private:
    int Fail() {
        ++failures_;
        errno = error_;
        return -1;
    }

    FailAt at_;
    std::size_t after_;
    int error_;
    std::size_t written_ = 0;
    int failures_ = 0;
};

// Every entry of folder, hidden ones too: a failed write leaves no temporary file behind.
inline QStringList AllEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

} // namespace dov::test
