#pragma once
// Products of the catalogue to template files (.kvr) and back. An existing
// file or custom product is replaced only after the user agreed (Yes, Yes
// to all, No, No to all, Cancel); files are replaced whole, so a failed
// write leaves the old file; a product of the standard stock is never
// replaced by an import.
#include <QStringList>

class clsTemplateDB;

namespace modTemplateTransfer {

// Writes each named product to the path at the same position. Returns the
// names that could not be written (also shown to the user).
QStringList exportProducts(clsTemplateDB& catalogue, const QStringList& productNames, const QStringList& paths);

// Reads each file into the catalogue and files the products into the
// category; a file that is no template is refused with the others in one
// message. Returns the names of the products imported. A product of the
// standard stock is replaced (after asking) only when replaceStandard is
// set: the standard template manager maintains that stock.
QStringList importTemplateFiles(clsTemplateDB& catalogue, const QStringList& files, const QString& category,
                                bool replaceStandard = false);

// Tells the user which products an import brought in (nothing for none).
void showImported(const QStringList& productNames);

// The file name a product is exported under: the characters no file name
// may hold become "_", trimmed and cut to 231 characters, no extension.
QString getDefaultFileName(const QString& productName);

} // namespace modTemplateTransfer
