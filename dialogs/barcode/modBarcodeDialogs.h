#pragma once
// Launches the barcode layer's modal dialogs: one fresh dialog per call.
#include <QString>

class QWidget;

namespace modBarcodeDialogs {

// The application identifier list opened on the AI given: the chosen AI;
// empty after Cancel or a (silent) failure.
QString showApplicationIdentifierDialog(const QString& ai, QWidget* parent = nullptr);

} // namespace modBarcodeDialogs
