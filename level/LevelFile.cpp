// Level files on disk.
#include "LevelFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dov {

bool ReadLevelFile(const QString& path, LevelData& out, LevelError* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {0, "cannot open the file"};
        return false;
    }
    const qint64 size = file.size();
    if (size == 0)
        return ParseLevel(nullptr, 0, out, error);
    // Parse straight from the mapped file; fall back to reading it whole where mapping is not possible.
    if (const uchar* mapped = file.map(0, size))
        return ParseLevel(mapped, static_cast<std::size_t>(size), out, error);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = {0, "cannot read the file"};
        return false;
    }
    return ParseLevel(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                      out, error);
}

namespace {
qint64 g_failWritesAfter = -1;
}

void SimulateWriteFailureAfter(qint64 bytes) { g_failWritesAfter = bytes; }

bool WriteFileAtomically(const QString& path, const std::vector<uint8_t>& bytes) {
    if (QFileInfo(path).isDir())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    const char* data = reinterpret_cast<const char*>(bytes.data());
    const bool failing = g_failWritesAfter >= 0 && g_failWritesAfter < size;
    const qint64 toWrite = failing ? g_failWritesAfter : size;
    // A short write leaves the temporary file behind the scenes; the target is never touched.
    if (file.write(data, toWrite) != toWrite || failing) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool SaveLevel(const LevelData& level, const QString& path) {
    return WriteFileAtomically(path, SerializeLevel(level));
}

} // namespace dov
