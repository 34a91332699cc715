#pragma once
// What one recognition of a scanned document gave: the text of each field
// it could read, by ID-document field number, or why it read nothing.
#include <QMap>
#include <QString>
#include <cstdint>

struct IdDocumentData {
    // False when the document could not be recognised at all; error says why.
    bool read = false;
    QString error;
    QMap<int32_t, QString> fields;
};
