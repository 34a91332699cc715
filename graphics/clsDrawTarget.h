#pragma once
// A drawing target as the drawing code sees a picture box or the printer:
// its device context (hdc), its scale (ScaleMode, ScaleLeft, ... through
// clsScaleSurface) and its drawing properties. Setting DrawStyle,
// DrawWidth and ForeColor selects a matching pen into the device context,
// FillStyle and FillColor a matching brush, FontTransparent the background
// mode and BackColor the background colour, as the drawing runtime did.
// A target serves an image (an off-screen picture, or the back-buffer a
// widget shows) or a printer (PDF included). A new target works in a user
// scale in mils with the origin at 0.
#include "core/helpers/clsScaleSurface.h"
#include "platform/gdi/gdiSurface.h"

#include <QString>
#include <memory>

class QPrinter;

class clsDrawTarget : public clsScaleSurface {
public:
    // FillStyle values of the drawing runtime.
    enum FillStyle : int32_t {
        fsSolid = 0,
        fsTransparent = 1,
        fsHorizontalLine = 2,
        fsVerticalLine = 3,
        fsUpwardDiagonal = 4,
        fsDownwardDiagonal = 5,
        fsCross = 6,
        fsDiagonalCross = 7,
    };

    // The image must outlive the target; its resolution is the image's.
    explicit clsDrawTarget(QImage* image);
    // Starts painting the printer's page; the printer must outlive the target.
    explicit clsDrawTarget(QPrinter* printer);
    // Starts painting the first page of the PDF writer; it must outlive the
    // target.
    explicit clsDrawTarget(gdi::PdfPages* pages);
    ~clsDrawTarget() override = default;

    // The device context; never null (an inactive one draws nothing).
    gdi::Surface* hdc() { return m_dc.get(); }
    bool isPrinter() const { return m_dc->isPrinter(); }
    QImage* image() const { return m_dc->image(); }

    int32_t drawStyle() const { return m_drawStyle; }
    void setDrawStyle(int32_t style);
    int32_t drawWidth() const { return m_drawWidth; }
    // Pixels; below 1 is taken as 1.
    void setDrawWidth(int32_t pixels);
    gdi::ColorRef foreColor() const { return m_foreColor; }
    void setForeColor(gdi::ColorRef c);
    int32_t fillStyle() const { return m_fillStyle; }
    // Values outside 0 to 7 are ignored.
    void setFillStyle(int32_t style);
    gdi::ColorRef fillColor() const { return m_fillColor; }
    void setFillColor(gdi::ColorRef c);
    bool fontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool transparent);
    gdi::ColorRef backColor() const { return m_backColor; }
    void setBackColor(gdi::ColorRef c);

    QString fontName() const { return m_fontName; }
    void setFontName(const QString& name);
    double fontSize() const { return m_fontSize; } // points
    void setFontSize(double points);
    bool fontBold() const { return m_bold; }
    void setFontBold(bool on);
    bool fontItalic() const { return m_italic; }
    void setFontItalic(bool on);
    bool fontUnderline() const { return m_underline; }
    void setFontUnderline(bool on);
    bool fontStrikethru() const { return m_strike; }
    void setFontStrikethru(bool on);

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // The whole surface in BackColor; CurrentX and CurrentY go to 0.
    void cls();
    // The runtime's Line method: a line in the target's scale with the
    // selected pen in the given colour; the end becomes the current point.
    void line(double x1, double y1, double x2, double y2, gdi::ColorRef color);

private:
    explicit clsDrawTarget(std::unique_ptr<gdi::Surface> dc);
    void selectPen();
    void selectBrush();
    void selectFont();

    std::unique_ptr<gdi::Surface> m_dc;
    int32_t m_drawStyle = 0;
    int32_t m_drawWidth = 1;
    gdi::ColorRef m_foreColor = 0;
    int32_t m_fillStyle = fsTransparent;
    gdi::ColorRef m_fillColor = 0;
    bool m_fontTransparent = true;
    gdi::ColorRef m_backColor = gdi::rgb(255, 255, 255);
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 8.25;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strike = false;
    double m_currentX = 0.0;
    double m_currentY = 0.0;
};
