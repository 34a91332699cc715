#pragma once
// Launches the barcode layer's modal dialogs: one fresh dialog per call.
#include <QString>

class QWidget;

namespace modBarcodeDialogs {

// The chosen AI, or the empty text after Cancel.
QString showApplicationIdentifierDialog(const QString& ai, QWidget* parent = nullptr);

} // namespace modBarcodeDialogs
