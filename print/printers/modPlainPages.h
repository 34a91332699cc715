#pragma once
// Which print jobs the plain page writer (gdi::PdfPages) writes: those of
// a document whose designs draw only what that writer puts in as it is
// drawn (text, pictures, barcodes), so the PDF is the one Qt's writer would
// give, only written faster. Shapes (their gradients and hatches), masked
// pictures and anything new go through Qt's writer.
class clsDocument;

namespace modPlainPages {

bool drawsWhole(const clsDocument& document);

} // namespace modPlainPages
