#pragma once
// A zip archive of the named parts made in memory with libzip, for the
// tests and fuzz targets that write .xlsx workbooks from XML strings
// (stored without compression when `store`, else deflated). Empty when
// libzip refuses.
#include <QByteArray>

#include <utility>
#include <vector>
#include <zip.h>

namespace testsupport {

inline QByteArray zipArchive(const std::vector<std::pair<QByteArray, QByteArray>>& parts, bool store = false)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory)
        return QByteArray();
    // The archive is written into `memory`, kept past zip_close.
    zip_source_keep(memory);
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(memory);
        zip_source_free(memory);
        return QByteArray();
    }
    for (const auto& [name, xml] : parts) {
        zip_source_t* part = zip_source_buffer(zip, xml.constData(), zip_uint64_t(xml.size()), 0);
        const zip_int64_t at = part ? zip_file_add(zip, name.constData(), part, ZIP_FL_ENC_UTF_8) : -1;
        if (at < 0)
            zip_source_free(part);
        else if (store)
            zip_set_file_compression(zip, zip_uint64_t(at), ZIP_CM_STORE, 0);
    }
    QByteArray bytes;
    if (zip_close(zip) != 0) {
        zip_discard(zip);
    } else if (zip_source_open(memory) == 0) {
        zip_source_seek(memory, 0, SEEK_END);
        bytes.resize(qsizetype(zip_source_tell(memory)));
        zip_source_seek(memory, 0, SEEK_SET);
        zip_source_read(memory, bytes.data(), zip_uint64_t(bytes.size()));
        zip_source_close(memory);
    }
    zip_source_free(memory);
    return bytes;
}

} // namespace testsupport
