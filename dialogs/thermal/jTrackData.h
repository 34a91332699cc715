#pragma once
// The editor of one magnetic-stripe track: the data to encode (a composite
// text whose variable fields are filled per record), the encoding standard
// ("ISO" the track's own character set, "Custom" printable ASCII) and the
// bits per inch of a custom track. The stripe dialog gives it the track's
// limits and captions, fills it from a track and reads it back on OK.
#include <QWidget>
#include <cstdint>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class clsDocument;
class clsEventQueue;
class clsTrackData;
class jCompositeText;

class jTrackData : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kMinWidthTwips = 6270;
    static constexpr int32_t kMinHeightTwips = 5505;

    explicit jTrackData(QWidget* parent = nullptr);
    ~jTrackData() override;

    // The design size, or more where the captions of a language need it
    // (a fixed minimum would cut them off).
    QSize minimumSizeHint() const override;

    // Fills the editor from the track; an empty document reference gets a
    // new document.
    void setDocument(std::shared_ptr<clsDocument>& document, const clsTrackData* track);
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    // The track's maximum is checked when the stripe is encoded; typing is
    // not cut short here.
    void setMaxLength(int32_t) {}
    void setUsableChars(const QString& chars);
    void setUsableCharCaption(const QString& text);
    void setMaxLengthCaption(const QString& text);
    void setSeparatorCharCaption(const QString& text);
    void setISOBPI(int32_t bitsPerInch) { m_isoBPI = bitsPerInch; }
    void readValuesFromUI(clsTrackData* track) const;
    bool isDataEmpty() const;
    // False, after showing the data source's error, once the text reported
    // a database error.
    bool checkForDBError() const;
    void setEditorEnabled(bool enabled);
    void refreshTrackDataForDatabase();

    QFrame* fraTrackData = nullptr;
    jCompositeText* jCompositeText1 = nullptr;
    QLabel* lblFixedData = nullptr;
    QLabel* lblAllowedCharSet = nullptr;
    QLabel* lblMaxLength = nullptr;
    QLabel* lblSeparatorChar = nullptr;
    QComboBox* cboEncodingStandard = nullptr;
    QLabel* lblEncodingStandards = nullptr;
    QSpinBox* jBitsPerInch = nullptr;
    QLabel* lblBitsPerInch = nullptr;

signals:
    void encodingStdChanged(int32_t standard);
    void databaseError(bool errorOccurred);
    void dbSourceChanged();
    void eveEnterPressed();

public slots:
    void cboEncodingStandard_Click();

private:
    void showForStandard(int32_t standard);

    std::shared_ptr<clsDocument> m_document;
    std::shared_ptr<clsEventQueue> m_events;
    int32_t m_isoBPI = 210;
    int32_t m_standard = 0;
    bool m_dbError = false;
};
