#pragma once
// What one print job shares across every copy of its draw context: the
// note that a field could not give its value to the label being drawn
// (the print engine then fails the job rather than print the label without
// it), and the pictures decoded from the job's records, keyed by their
// file's bytes and the size they are drawn at, so a photo that comes back
// on many labels is decoded once and reaches the printer as the same
// picture (a PDF embeds it once). The room is small and goes by recent
// use: a photo is kept while it repeats, and a job whose every record has
// its own photo holds only the last few. A key shares its bytes with the
// file it names (no copy is made), and what a kept picture holds is
// counted once however many of the key, the picture and its original
// file share it.
#include "graphics/clsStdPicture.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <cstdint>
#include <array>
#include <list>
#include <functional>

class clsPrintJobState {
public:
    // Bytes kept at most (decoded pixels and files), and pictures; beyond
    // either the pictures used longest ago go first. The count is small: a
    // photo that repeats comes back within a few labels, and a job whose
    // every record has its own photo then holds a few photos' files, not
    // the room's worth (files freed out of the order they were read in
    // leave the heap in pieces it cannot give back).
    static constexpr int64_t kPictureBytesKept = 32LL * 1024 * 1024;
    static constexpr int32_t kPicturesKept = 16;

    explicit clsPrintJobState(int64_t pictureBytesKept = kPictureBytesKept, int32_t picturesKept = kPicturesKept)
        : m_limit(pictureBytesKept), m_count(picturesKept)
    {
    }

    void noteFieldFailure(const QString& location);
    bool hasFieldFailure() const { return !m_fieldFailure.isEmpty(); }
    // Where the first failure since the last take was noted; clears it.
    QString takeFieldFailure();

    // True the first time the job tells the user this text, false after: a
    // message that would come back on every card (a stripe its printer
    // cannot take) is shown once a job.
    bool isFirstTelling(const QString& message)
    {
        if (m_told.contains(message))
            return false;
        m_told.insert(message);
        return true;
    }

    // A picture's file and the device pixels it is drawn at; its hash is
    // taken once, when it is made, of the file's size and ends.
    struct PictureKey {
        PictureKey(const QByteArray& file, QSize drawnAt = QSize());
        QByteArray bytes;
        QSize drawn;
        size_t hash;
        bool operator==(const PictureKey& other) const
        {
            return hash == other.hash && drawn == other.drawn
                && (bytes.isSharedWith(other.bytes) || bytes == other.bytes);
        }
    };

    // The picture kept for this key (now the one used last); nullptr when
    // none is.
    PicturePtr findPicture(const PictureKey& key);
    void keepPicture(const PictureKey& key, const PicturePtr& picture);
    int32_t picturesKept() const { return static_cast<int32_t>(m_pictures.size()); }
    // A kept picture turned by 1 to 3 quarter turns: made once by `turn`
    // and then the same picture for the rest of the job, so a turned photo
    // too reaches the printer once. A picture the job does not keep is
    // turned anew each time.
    PicturePtr turnedPicture(const PicturePtr& picture, int32_t quarters,
                             const std::function<PicturePtr()>& turn);

private:
    QString m_fieldFailure;
    QSet<QString> m_told;
    struct Kept {
        PicturePtr picture;
        std::list<PictureKey>::iterator use;
        // What it was counted at when it was kept.
        int64_t bytes = 0;
    };
    QHash<PictureKey, Kept> m_pictures;
    // The kept pictures themselves, to know a picture the job keeps at once.
    QSet<const clsStdPicture*> m_keptPictures;
    // The turned forms of kept pictures, by picture and quarter turns 1-3.
    QHash<const clsStdPicture*, std::array<PicturePtr, 3>> m_turned;
    // The keys by use, the one used longest ago first.
    std::list<PictureKey> m_order;
    int64_t m_pictureBytes = 0;
    int64_t m_limit;
    int32_t m_count;
};

inline size_t qHash(const clsPrintJobState::PictureKey& key, size_t seed = 0) noexcept { return key.hash ^ seed; }
