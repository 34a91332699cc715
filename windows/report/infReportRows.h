#pragma once
// The rows a table report prints, read from the start once for measuring
// and once more for each range of columns across. A source may read them a
// page at a time, so a long report never holds all its rows at once.
#include <QString>
#include <QVariantList>

class infReportRows {
public:
    virtual ~infReportRows() = default;
    // Back before the first row; false (the reason in *error) when the rows
    // cannot be read.
    virtual bool rewind(QString* error) = 0;
    // The next row's cells in the report's column order; false at the end
    // and on a failure, which sets *error.
    virtual bool next(QVariantList& cells, QString* error) = 0;
};
