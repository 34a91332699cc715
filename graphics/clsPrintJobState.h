#pragma once
// What one print job shares across every copy of its draw context: the
// note that a field could not give its value to the label being drawn
// (the print engine then fails the job rather than print the label without
// it), and the pictures decoded from the job's records, keyed by their
// file's bytes, so a photo that comes back on many labels is decoded once
// and reaches the printer as the same picture (a PDF embeds it once). The
// room is small and goes by recent use: a photo is kept while it repeats,
// and a job whose every record has its own photo holds only the last few.
#include "graphics/clsStdPicture.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <array>
#include <list>
#include <functional>

class clsPrintJobState {
public:
    // Decoded pixels kept at most; the pictures used longest ago go first
    // beyond it.
    static constexpr int64_t kPictureBytesKept = 32LL * 1024 * 1024;

    explicit clsPrintJobState(int64_t pictureBytesKept = kPictureBytesKept) : m_limit(pictureBytesKept) {}

    void noteFieldFailure(const QString& location);
    bool hasFieldFailure() const { return !m_fieldFailure.isEmpty(); }
    // Where the first failure since the last take was noted; clears it.
    QString takeFieldFailure();

    // The picture kept for these bytes (now the one used last); nullptr
    // when none is.
    PicturePtr findPicture(const QByteArray& bytes);
    void keepPicture(const QByteArray& bytes, const PicturePtr& picture);
    int32_t picturesKept() const { return static_cast<int32_t>(m_pictures.size()); }
    // A kept picture turned by 1 to 3 quarter turns: made once by `turn`
    // and then the same picture for the rest of the job, so a turned photo
    // too reaches the printer once. A picture the job does not keep is
    // turned anew each time.
    PicturePtr turnedPicture(const PicturePtr& picture, int32_t quarters,
                             const std::function<PicturePtr()>& turn);

private:
    QString m_fieldFailure;
    struct Kept {
        PicturePtr picture;
        std::list<QByteArray>::iterator use;
    };
    QHash<QByteArray, Kept> m_pictures;
    // The kept pictures themselves, to know a picture the job keeps at once.
    QSet<const clsStdPicture*> m_keptPictures;
    // The turned forms of kept pictures, by picture and quarter turns 1-3.
    QHash<const clsStdPicture*, std::array<PicturePtr, 3>> m_turned;
    // The keys by use, the one used longest ago first.
    std::list<QByteArray> m_order;
    int64_t m_pictureBytes = 0;
    int64_t m_limit;
};
