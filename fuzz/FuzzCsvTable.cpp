// Fuzz target: the table reader of lvxtool extents --set on arbitrary bytes. Whatever the bytes, reading
// ends within its limits: no more records than allowed, none longer than allowed, lines in order, and the
// place reading stopped inside the text.
#include "CsvTable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    dov::tool::CsvLimits limits;
    limits.MaxRecords = 50;
    limits.MaxRecordBytes = 200;
    int lastLine = 0;
    std::int64_t records = 0;
    const dov::tool::CsvResult result =
        dov::tool::ReadCsv(bytes, limits, [&](const dov::tool::CsvRecord& record) {
            // Each byte of the record gives at most one UTF-16 unit of its fields (a byte that is no
            // UTF-8 becomes one replacement character), so the fields' units are bounded by its bytes.
            qsizetype length = 0;
            for (const QString& field : record.Fields)
                length += field.size();
            if (record.Fields.isEmpty() || record.Line <= lastLine || length > limits.MaxRecordBytes)
                std::abort();
            lastLine = record.Line;
            return ++records < 40 || record.Line % 2 == 0; // stopping early is the caller's right
        });
    if (records != result.Records || records > limits.MaxRecords || result.BytesRead < 0 ||
        result.BytesRead > 2 * bytes.size() + 2)
        std::abort();
    if (result.Read && !result.Read.reason.isEmpty())
        std::abort();
    return 0;
}
