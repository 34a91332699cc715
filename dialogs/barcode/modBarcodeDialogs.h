#pragma once
// Launches the barcode layer's modal dialogs: one fresh dialog per call.
#include <QString>
#include <cstdint>

class QWidget;

namespace modBarcodeDialogs {

// The application identifier list opened on the AI given: the chosen AI;
// empty after Cancel or a (silent) failure.
QString showApplicationIdentifierDialog(const QString& ai, QWidget* parent = nullptr);
// UCC/EAN 128 Data opened on one element (empty: the user's default AI) for
// the barcode's code set: the element entered; empty after Cancel or a
// (silent) failure.
QString showUccAIDataDialog(const QString& element, int32_t codeSet, QWidget* parent = nullptr);

} // namespace modBarcodeDialogs
