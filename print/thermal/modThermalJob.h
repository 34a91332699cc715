#pragma once
// Raw jobs of the thermal label printers (printer types 6 EPL2 and 7 ZPL2):
// the print engine's job steps for such a printer open a raw job on its
// queue (or the file its printer object prints to), write the language's
// header, page opening and page end, and close or cancel the job. The
// handle of the open job lives in the draw context's device.
#include "print/thermal/clsEPL2Settings.h"
#include "print/thermal/clsZPL2Settings.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

class clsDrawContext;

namespace modThermalJob {

constexpr int32_t ptEPL2 = 6;
constexpr int32_t ptZPL2 = 7;

// Bytes written into the job, unchanged; 0 without a job or on failure.
int64_t writeRawText(int32_t handle, const QByteArray& bytes);

// The context's printer type (8 without a document), resolution and
// language settings.
int32_t printerType(const clsDrawContext& context);
int32_t dpi(const clsDrawContext& context);
clsEPL2Settings epl2Settings(const clsDrawContext& context);
clsZPL2Settings zpl2Settings(const clsDrawContext& context);
// Where the job goes: the file the printer object prints to when it has
// one, else its queue.
QString destination(const clsDrawContext& context);

bool startRawDocument(clsDrawContext& context);
bool endRawDocument(clsDrawContext& context);
bool startRawPage(clsDrawContext& context);
bool endRawPage(clsDrawContext& context);
// Cancels the job: no page end is sent and the queued job is withdrawn.
bool abortRawDocument(clsDrawContext& context);
bool printRawPicture(clsDrawContext& context, const QImage& image, double x, double y, double width,
                     double height);
// The copies of each page the printer makes itself: all of them.
int32_t getRawDeviceCopies(clsDrawContext& context);

} // namespace modThermalJob
