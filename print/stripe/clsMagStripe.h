#pragma once
// The magnetic stripe of an ID card document: its coercivity (0 low, 1
// high), the box it is shown in (mils) and three tracks of data. The
// document's ID modules hold exactly one and store its block ("MagStripe");
// a block read and not changed is written back exactly as it was read.
#include "document/infDocumentMember.h"
#include "print/stripe/clsTrackData.h"

#include <array>
#include <optional>

class clsDocument;
class clsDrawTarget;
class clsIDModules;

class clsMagStripe : public infMagStripe {
public:
    clsMagStripe() = default;

    // The magnetic stripe of the document's ID modules (of these ID
    // modules); nullptr without ID modules, or while they keep the stripe
    // as its stored block (this class not registered).
    static std::shared_ptr<clsMagStripe> ofDocument(const clsDocument& document);
    static std::shared_ptr<clsMagStripe> ofIDModules(const clsIDModules& modules);

    QString className() const override { return QStringLiteral("clsMagStripe"); }
    QString getSaveTag() const override { return QStringLiteral("MagStripe"); }
    // The block's content: "Coercivity", "BoundingBox", "Track1Data" to
    // "Track3Data".
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // The variable-field questions are asked of the enabled tracks only:
    // a disabled track is never encoded.
    bool isSerialized() const override;
    bool isLinkedWithDB(const clsZDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override;
    bool requiresPrompting() const override;
    // The enabled tracks' variable fields of the kind (the fill-in fields
    // answered at print time), track 1 first.
    std::shared_ptr<clsArrayList> getObjectsOfType(int32_t objectType) const override;
    // The enabled tracks' serial numbers move past the job as the card's
    // do, so the next job does not encode the same numbers again.
    bool afterJobPrinted(const clsDrawContext& job) override;
    QVariant getProperty(int32_t) const override { return false; }
    // On a printer: encodes the enabled tracks' data for the current record
    // through the printer's stripe encoder; nothing is drawn on the card.
    // On the screen, for the back of the card only: a black band fitted to
    // the card outline with one white line per enabled track (record data
    // in live mode, the tagged text otherwise).
    bool draw(clsDrawContext& context) override;

    int32_t getCoercivity() const { return m_coercivity; }
    void setCoercivity(int32_t v);
    int32_t getLeft() const { return m_box[0]; }
    int32_t getTop() const { return m_box[1]; }
    int32_t getWidth() const { return m_box[2]; }
    int32_t getHeight() const { return m_box[3]; }
    // Tracks 1 to 3; nullptr for any other number. The track returned is
    // the stripe's own: a caller that changes it must call touch().
    clsTrackData* getTrackData(int32_t track);
    const clsTrackData* getTrackData(int32_t track) const;
    void setTrackData(int32_t track, const clsTrackData& data);
    bool isAnyTrackEnabled() const;
    // Marks the stripe as changed since it was read.
    void touch() { m_readText.reset(); }

private:
    template <typename Question>
    bool anyEnabledTrack(Question question) const
    {
        for (const clsTrackData& t : m_tracks)
            if (t.isTrackEnabled() && question(t.getCompositeField()))
                return true;
        return false;
    }
    QString writeFields() const;
    void fitToCardOutline(const clsDrawContext& context);
    void displayMagStripeText(clsDrawTarget& target, const QString (&texts)[3]) const;

    int32_t m_coercivity = 1;
    std::array<int32_t, 4> m_box{0, 0, 1, 1};
    std::array<clsTrackData, 3> m_tracks;
    std::optional<QString> m_readText;
};
