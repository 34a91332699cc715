#pragma once
// One track of a magnetic stripe: whether it is encoded, its recording
// density, its encoding standard (0 the track's own ISO character set, 1
// any printable ASCII character) and its data, a composite text whose
// variable fields are filled in per record.
#include "core/taggedtext/infPersistent.h"
#include "objects/text/clsCompositeField.h"

#include <QString>
#include <cstdint>

class clsDrawContext;

class clsTrackData : public infPersistent {
public:
    clsTrackData() = default;

    QString className() const override { return QStringLiteral("clsTrackData"); }
    QString getSaveTag() const override { return QStringLiteral("TrackData"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    bool isTrackEnabled() const { return m_enabled; }
    void setTrackEnabled(bool on) { m_enabled = on; }
    int32_t getBitsPerInch() const { return m_bitsPerInch; }
    void setBitsPerInch(int32_t v) { m_bitsPerInch = v; }
    int32_t getEncodingStandard() const { return m_encodingStandard; }
    void setEncodingStandard(int32_t v) { m_encodingStandard = v; }
    clsCompositeField& getCompositeField() { return m_field; }
    const clsCompositeField& getCompositeField() const { return m_field; }

    // The data encoded on track `track` (1 to 3) for the current record.
    QString getRefinedData(clsDrawContext& context, int32_t track);

    // The data characters a track holds: ISO track 1 76, track 2 37,
    // track 3 104 (its total less the start and end sentinels and the
    // check character); 255 for the custom standard.
    static int32_t dataLimit(int32_t encodingStandard, int32_t track);
    // The text as the track stores it: cut to the limit, upper-cased for
    // ISO, characters outside the track's set and its sentinels dropped.
    static QString refineTrackData(const QString& text, int32_t encodingStandard, int32_t track);

private:
    bool m_enabled = false;
    int32_t m_bitsPerInch = 75;
    int32_t m_encodingStandard = 0;
    clsCompositeField m_field;
};
