// Fuzz target: the settings record reader on arbitrary bytes; decoding and encoding again must give
// the record's bytes back.
#include "Settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const dov::WindowPlaces places = dov::DecodeSettingsRecord(bytes);
    const QByteArray encoded = dov::EncodeSettingsRecord(places);
    if (encoded.size() != dov::kSettingsRecordBytes)
        std::abort();
    if (size >= static_cast<size_t>(dov::kSettingsRecordBytes) &&
        encoded != bytes.left(dov::kSettingsRecordBytes))
        std::abort();
    return 0;
}
