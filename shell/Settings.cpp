#include "Settings.h"

#include <QFileInfo>

namespace dov {

WindowPlaces DecodeSettingsRecord(const QByteArray& bytes) {
    WindowPlaces places{};
    if (bytes.size() < kSettingsRecordBytes)
        return places;
    auto word = [&](int at) {
        return static_cast<int16_t>(uint16_t(uint8_t(bytes[at])) | uint16_t(uint8_t(bytes[at + 1])) << 8);
    };
    for (int i = 0; i < kRegistryEntries; ++i) {
        places[i].Top = word(i * 6);
        places[i].Left = word(i * 6 + 2);
        places[i].OpenFlag = word(i * 6 + 4);
    }
    return places;
}

QByteArray EncodeSettingsRecord(const WindowPlaces& places) {
    QByteArray bytes;
    bytes.reserve(kSettingsRecordBytes);
    auto word = [&](int16_t v) {
        bytes.append(char(uint16_t(v) & 0xFF));
        bytes.append(char(uint16_t(v) >> 8));
    };
    for (const WindowPlace& place : places) {
        word(place.Top);
        word(place.Left);
        word(place.OpenFlag);
    }
    return bytes;
}

void ReadSettings(WindowRegistry& registry, const QString& path) {
    // A missing file is made empty; only a regular file is opened, and never in a way that waits.
    if (!QFileInfo::exists(path))
        WriteFileAtomically(path, QByteArray());
    QByteArray bytes;
    if (ReadRegularFile(path, bytes, kMaxSettingsFileBytes))
        registry.Places = DecodeSettingsRecord(bytes);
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
