#include "Settings.h"

#include <QFile>
#include <QSaveFile>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    const QByteArray bytes = file.read(kSettingsRecordBytes);
    if (file.error() == QFileDevice::NoError)
        registry.Places = DecodeSettingsRecord(bytes);
}

void WriteSettings(const WindowRegistry& registry, const QString& path) {
    // The record replaces the file's first bytes; whatever follows it is carried over. The file is
    // replaced atomically, so a failed write leaves the old one whole.
    QByteArray bytes;
    {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly))
            bytes = old.readAll();
    }
    const QByteArray record = EncodeSettingsRecord(registry.Places);
    if (bytes.size() < kSettingsRecordBytes)
        bytes.resize(kSettingsRecordBytes);
    bytes.replace(0, kSettingsRecordBytes, record);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

} // namespace dov
