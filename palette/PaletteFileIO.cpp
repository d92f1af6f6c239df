#include "PaletteFileIO.h"

#include "LevelFile.h"

#include <QFile>

namespace dov {

bool ReadPaletteFileBytes(const QString& path, std::vector<uint8_t>& bytes, std::string& why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString().toStdString();
        return false;
    }
    // Read one byte past the limit, so that files whose size the system does not tell are caught too.
    const QByteArray data =
        file.size() > kMaxPaletteFileBytes ? QByteArray() : file.read(kMaxPaletteFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString().toStdString();
        return false;
    }
    if (file.size() > kMaxPaletteFileBytes || data.size() > kMaxPaletteFileBytes) {
        why = "file too large for a palette file";
        return false;
    }
    bytes.assign(data.begin(), data.end());
    return true;
}

bool WritePaletteColours(const QString& path, const PaletteColours& palette) {
    return WriteFileAtomically(path, FormatPaletteFile(palette));
}

} // namespace dov
