#pragma once
// The picture the Open dialog shows for a template file: its page with the
// label grid and cut-outs.
#include <QImage>
#include <QSize>
#include <QString>

class clsTemplateInfo;

namespace modTemplatePreview {

// The template's page with its label grid and cut-outs, fitted into the
// size in pixels; null when it cannot be drawn.
QImage previewOfTemplate(const clsTemplateInfo& info, const QSize& size);

// The page drawn to fit the size in pixels; null, without a message, when
// the file holds no readable template.
QImage previewOfTemplateFile(const QString& path, const QSize& size);

} // namespace modTemplatePreview
