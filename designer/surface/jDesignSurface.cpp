#include "designer/surface/jDesignSurface.h"

jDesignSurface::jDesignSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picDoc"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

jDesignSurface::~jDesignSurface() = default;

void jDesignSurface::setDocument(DocumentPtr document)
{
    m_document = std::move(document);
    update();
}

void jDesignSurface::setTool(DesignTool tool)
{
    if (m_tool == tool)
        return;
    m_tool = tool;
    emit toolChanged(tool);
}
