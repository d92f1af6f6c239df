/*
 * Lets "-" stand for a standard stream. WriteOutput sends bytes to standard output through a raw
 * write loop, or else to WriteFileAtomically. ReadInput reads standard input up to a limit, or
 * else defers to ReadRegularFile. ReportStream sends messages to standard error whenever the
 * output itself is standard output.
 */
#include "LvxStreams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace dov::tool {

namespace {

// errno is read here, so this must be called straight after the failing system call, before
// anything else can change it.
FileResult SystemFailure(const char* what) {
    return FileResult::Failed(QString("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno))));
}

FileResult WriteStandardOutput(const char* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the buffer, so the loop moves past what was taken until
        // nothing remains. An interrupted call is retried, and a return of zero counts as a
        // failure so the loop cannot spin.
        const ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return SystemFailure("write error");
        data += written;
        size -= std::size_t(written);
    }
    return {};
}

} // namespace

bool IsStandardStream(const QString& path) {
    return path == "-";
}

FileResult WriteOutput(const QString& path, const std::vector<uint8_t>& bytes, FileSystemOps& ops) {
    if (IsStandardStream(path))
        return WriteStandardOutput(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return WriteFileAtomically(path, bytes, ops);
}

FileResult WriteOutput(const QString& path, const QByteArray& bytes, FileSystemOps& ops) {
    if (IsStandardStream(path))
        return WriteStandardOutput(bytes.constData(), std::size_t(bytes.size()));
    return WriteFileAtomically(path, bytes, ops);
}

FileResult ReadInput(const QString& path, std::vector<uint8_t>& bytes, std::int64_t maxBytes,
                     FileSystemOps& ops) {
    if (!IsStandardStream(path))
        return ReadRegularFile(path, bytes, maxBytes, ops);
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SystemFailure("read error");
        if (got == 0)
            return {};
        // The limit is checked before appending, so bytes never holds more than maxBytes. With
        // maxBytes 100000, a second full read of 65536 would make 131072, so the input is refused
        // and the part read so far stays in bytes.
        if (std::int64_t(bytes.size()) + got > maxBytes)
            return FileResult::Failed(QString("standard input holds more than %1 bytes").arg(maxBytes));
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

QTextStream& ReportStream(const QString& outPath, QTextStream& out, QTextStream& err) {
    return IsStandardStream(outPath) ? err : out;
}

} // namespace dov::tool
