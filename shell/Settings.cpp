#include "Settings.h"

#include "ByteReader.h"
#include "ByteWriter.h"

#include <QFileInfo>

namespace dov {

WindowPlaces DecodeSettingsRecord(const QByteArray& bytes) {
    WindowPlaces places{};
    if (bytes.size() < kSettingsRecordBytes)
        return places;
    ByteReader reader(reinterpret_cast<const uint8_t*>(bytes.constData()), kSettingsRecordBytes);
    for (WindowPlace& place : places) {
        place.Top = reader.i16();
        place.Left = reader.i16();
        place.OpenFlag = reader.i16();
    }
    return places;
}

QByteArray EncodeSettingsRecord(const WindowPlaces& places) {
    std::vector<uint8_t> bytes;
    {
        ByteWriter writer(bytes);
        for (const WindowPlace& place : places) {
            writer.i16(place.Top);
            writer.i16(place.Left);
            writer.i16(place.OpenFlag);
        }
    }
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

FileResult ReadSettings(WindowRegistry& registry, const QString& path) {
    // A missing file is made empty; only a regular file is opened, and never in a way that waits.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        WriteFileAtomically(path, QByteArray());
    QByteArray bytes;
    FileResult read = ReadRegularFile(path, bytes, kMaxSettingsFileBytes);
    if (read)
        registry.Places = DecodeSettingsRecord(bytes);
    return read;
}

FileResult WriteSettings(const WindowRegistry& registry, const QString& path, FileSystemOps& ops) {
    // The record replaces the file's first bytes; whatever follows it is carried over. The file is
    // replaced atomically, so a failed write leaves the old one whole.
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        if (FileResult read = ReadRegularFile(path, bytes, kMaxSettingsFileBytes, ops); !read)
            return read;
    }
    const QByteArray record = EncodeSettingsRecord(registry.Places);
    if (bytes.size() < kSettingsRecordBytes)
        bytes.resize(kSettingsRecordBytes);
    bytes.replace(0, kSettingsRecordBytes, record);
    return WriteFileAtomically(path, bytes, ops);
}

} // namespace dov
