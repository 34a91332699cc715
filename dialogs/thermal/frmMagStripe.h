#pragma once
// The magnetic stripe of a card document: its coercivity and, per track,
// whether it is encoded and what it holds. The dialog edits a working copy
// of the stripe handed in; OK checks the ticked tracks (a data source in
// error, a track without data) and copies the working copy back.
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class clsDocument;
class clsEventQueue;
class clsMagStripe;
class jTrackData;

class frmMagStripe : public QDialog {
    Q_OBJECT
public:
    explicit frmMagStripe(QWidget* parent = nullptr);
    ~frmMagStripe() override;

    void setDocument(std::shared_ptr<clsDocument> document) { m_document = std::move(document); }
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    // Keeps the stripe (a new one into an empty reference), makes the
    // working copy and fills the controls.
    void setOriginalObject(std::shared_ptr<clsMagStripe>& stripe);
    std::shared_ptr<clsMagStripe> getOriginalObject() const { return m_original; }
    // The controls read into the working copy.
    std::shared_ptr<clsMagStripe> fetchCurrentObject();
    bool getExitStatus() const { return m_exitStatus; }
    void setAccepted(bool accepted) { m_exitStatus = accepted; }

    QTabWidget* SSTab1 = nullptr;
    // Indexed by track number; entry 0 is unused.
    std::array<QCheckBox*, 4> chkEnableTrack{};
    std::array<QGroupBox*, 4> fraTrackData{};
    std::array<jTrackData*, 4> trackEditors{};
    QGroupBox* fraCoercivity = nullptr;
    QRadioButton* optLowCoercivity = nullptr;
    QRadioButton* optHighCoercivity = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void chkEnableTrack_Click(int track);

private:
    void fillControls();
    void encodingStandardChanged(int track, int32_t standard);

    std::shared_ptr<clsDocument> m_document;
    std::shared_ptr<clsMagStripe> m_original;
    std::shared_ptr<clsMagStripe> m_working;
    std::shared_ptr<clsEventQueue> m_events;
    bool m_exitStatus = false;
};
