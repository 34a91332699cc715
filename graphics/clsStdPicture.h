#pragma once
// A picture object: a bitmap with its size in HIMETRIC (hundredths of a
// millimetre) at the resolution it was made for, as picture boxes, image
// controls and the picture routines pass it around. The bitmap never
// changes once made; whoever holds the shared pointer owns the picture.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <memory>

class clsStdPicture {
public:
    // dpi 0 or below: the screen's resolution. A null image makes a picture
    // without handle (not valid).
    explicit clsStdPicture(QImage image, double dpiX = 0.0, double dpiY = 0.0);

    const QImage& image() const { return m_image; }
    // Not 0 for a picture with pixels; unique among the pictures made.
    int32_t handle() const { return m_handle; }
    // HIMETRIC, rounded half to even.
    int32_t width() const;
    int32_t height() const;
    // Exact sizes in mils, for code that must not lose the rounding.
    double widthMils() const;
    double heightMils() const;
    int32_t widthPixels() const { return m_image.width(); }
    int32_t heightPixels() const { return m_image.height(); }
    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }
    // The JPEG file the pixels were decoded from, when a PDF may take that
    // file in their place (the picture is drawn as the file shows it);
    // empty otherwise. Set once, by whoever decoded the picture.
    const QByteArray& originalJpeg() const { return m_originalJpeg; }
    void setOriginalJpeg(const QByteArray& bytes) { m_originalJpeg = bytes; }
    // Whether the pixels are only a stand-in of the original JPEG's size on
    // paper (the picture is to be drawn as that file, never decoded).
    bool isOnlyOriginal() const { return m_onlyOriginal; }
    void setOnlyOriginal(bool only) { m_onlyOriginal = only; }
    // The stand-in a PDF job last drew the original as, and that job's
    // number (modPdfOriginalJpegs reads and sets it under its lock). Kept
    // with the picture, so a job keeps nothing for a picture that is gone.
    struct PdfStandIn {
        uint64_t job = 0;
        QImage image;
    };
    PdfStandIn& pdfStandIn() const { return m_pdfStandIn; }
    // The copy of a part of the pixels scaled down to the pixels it last
    // covered on a printer's page, made when it was first drawn there and
    // drawn again while the part and the size stay (modPictureBox reads
    // and sets it under its lock). Kept with the picture, so it goes with
    // it.
    struct PrintCopy {
        qint64 of = 0;
        QRect source;
        QSize size;
        QImage image;
    };
    PrintCopy& printCopy() const { return m_printCopy; }

private:
    QImage m_image;
    double m_dpiX;
    double m_dpiY;
    int32_t m_handle = 0;
    QByteArray m_originalJpeg;
    bool m_onlyOriginal = false;
    mutable PdfStandIn m_pdfStandIn;
    mutable PrintCopy m_printCopy;
};

using PicturePtr = std::shared_ptr<clsStdPicture>;

// A new picture of the image; none for a null image.
PicturePtr makePicture(const QImage& image, double dpiX = 0.0, double dpiY = 0.0);
