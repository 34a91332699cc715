#include "dialogs/thermal/frmMagStripe.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "dialogs/thermal/jTrackData.h"
#include "dialogs/thermal/modThermalDialogsCommon.h"
#include "print/stripe/clsMagStripe.h"
#include "print/stripe/modMagStripe.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modThermalTextsKeys.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace modThermalDialogsCommon;

namespace {

struct TrackFacts {
    int32_t isoBPI;
    int32_t maxChars;
    QStringView usableChars;
    const char* separator;
};

// The captions state the data characters a track holds, sentinels and
// check character excluded.
const TrackFacts kTracks[4] = {
    {0, 0, u"", ""},
    {210, 76, modThermalTexts::key::stripeCharsAlphanumeric, "^"},
    {75, 37, modThermalTexts::key::stripeCharsDigits, "="},
    {210, 104, modThermalTexts::key::stripeCharsDigits, "="},
};

} // namespace

frmMagStripe::frmMagStripe(QWidget* parent) : QDialog(parent), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("frmMagStripe"));
    setWindowTitle(QStringLiteral("Magnetic Stripe"));
    setModal(true);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    const char* const tabs[] = {"", "Track &1", "Track &2", "Track &3"};
    const char* const enables[] = {"", "Enable &Track 1", "Enable &Track 2", "Enable &Track 3"};
    for (int n = 1; n <= 3; ++n) {
        auto* page = new QWidget(SSTab1);
        page->setObjectName(QStringLiteral("fratabs(%1)").arg(n - 1));
        chkEnableTrack[n] = new QCheckBox(QString::fromLatin1(enables[n]), page);
        chkEnableTrack[n]->setObjectName(QStringLiteral("chkEnableTrack(%1)").arg(n));
        fraTrackData[n] = new QGroupBox(page);
        fraTrackData[n]->setObjectName(QStringLiteral("fraTrackData(%1)").arg(n));
        trackEditors[n] = new jTrackData(fraTrackData[n]);
        trackEditors[n]->setObjectName(QStringLiteral("jTrackData(%1)").arg(n));
        auto* frame = new QVBoxLayout(fraTrackData[n]);
        frame->addWidget(trackEditors[n]);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(chkEnableTrack[n]);
        pageLayout->addWidget(fraTrackData[n], 1);
        SSTab1->addTab(page, QString::fromLatin1(tabs[n]));
        connect(chkEnableTrack[n], &QCheckBox::clicked, this, [this, n] { chkEnableTrack_Click(n); });
        connect(trackEditors[n], &jTrackData::encodingStdChanged, this,
                [this, n](int32_t standard) { encodingStandardChanged(n, standard); });
        connect(trackEditors[n], &jTrackData::dbSourceChanged, this, [this, n] {
            for (int other = 1; other <= 3; ++other)
                if (other != n)
                    trackEditors[other]->refreshTrackDataForDatabase();
        });
        connect(trackEditors[n], &jTrackData::eveEnterPressed, this, &frmMagStripe::cmdOK_Click);
    }
    fraCoercivity = named(new QGroupBox(QStringLiteral("Coercivity"), this), "fraCoercivity");
    optLowCoercivity = named(new QRadioButton(QStringLiteral("&Low"), fraCoercivity), "optLowCoercivity");
    optHighCoercivity = named(new QRadioButton(QStringLiteral("&High"), fraCoercivity), "optHighCoercivity");
    auto* coercivity = new QHBoxLayout(fraCoercivity);
    coercivity->addWidget(optLowCoercivity);
    coercivity->addWidget(optHighCoercivity);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(fraCoercivity);
    clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).addTo(layout);
    connect(cmdOK, &QPushButton::clicked, this, &frmMagStripe::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMagStripe::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMagStripe::cmdHelp_Click);
    modL10::localizeForm(this);
}

frmMagStripe::~frmMagStripe() = default;

void frmMagStripe::setOriginalObject(std::shared_ptr<clsMagStripe>& stripe)
{
    if (!stripe)
        stripe = std::make_shared<clsMagStripe>();
    m_original = stripe;
    m_working = std::make_shared<clsMagStripe>();
    m_working->assignObject(*stripe);
    fillControls();
}

void frmMagStripe::fillControls()
{
    clsEventLock lock(m_events);
    (m_original->getCoercivity() == 1 ? optHighCoercivity : optLowCoercivity)->setChecked(true);
    for (int n = 1; n <= 3; ++n) {
        const clsTrackData* track = m_original->getTrackData(n);
        if (!track)
            continue;
        jTrackData* editor = trackEditors[n];
        const int32_t standard = track->getEncodingStandard();
        editor->setMaxLength(modMagStripe::getMaxLength(standard, n));
        editor->setUsableChars(modMagStripe::getUsableChars(standard, n));
        editor->setISOBPI(kTracks[n].isoBPI);
        const TrackFacts& facts = kTracks[n];
        editor->setMaxLengthCaption(modL10::tr(modThermalTexts::key::stripeMaxChars.toString(), facts.maxChars));
        editor->setUsableCharCaption(modL10::tr(modThermalTexts::key::stripeUsableChars.toString(),
                                                modL10::getLocalizedString(facts.usableChars.toString())));
        editor->setSeparatorCharCaption(modL10::tr(modThermalTexts::key::stripeSeparatorChar.toString(),
                                                   QString::fromLatin1(facts.separator)));
        editor->setDocument(m_document, track);
        chkEnableTrack[n]->setChecked(track->isTrackEnabled());
        fraTrackData[n]->setEnabled(track->isTrackEnabled());
        editor->setEditorEnabled(track->isTrackEnabled());
    }
}

std::shared_ptr<clsMagStripe> frmMagStripe::fetchCurrentObject()
{
    if (!m_working)
        m_working = std::make_shared<clsMagStripe>();
    m_working->setCoercivity(optHighCoercivity->isChecked() ? 1 : 0);
    for (int n = 1; n <= 3; ++n) {
        clsTrackData* track = m_working->getTrackData(n);
        trackEditors[n]->readValuesFromUI(track);
        track->setTrackEnabled(chkEnableTrack[n]->isChecked());
    }
    m_working->touch();
    return m_working;
}

void frmMagStripe::chkEnableTrack_Click(int track)
{
    if (m_events->areEventsLocked() || track < 1 || track > 3)
        return;
    const bool on = chkEnableTrack[track]->isChecked();
    fraTrackData[track]->setEnabled(on);
    trackEditors[track]->setEditorEnabled(on);
}

void frmMagStripe::encodingStandardChanged(int track, int32_t standard)
{
    trackEditors[track]->setUsableChars(modMagStripe::getUsableChars(standard, track));
    trackEditors[track]->setMaxLength(modMagStripe::getMaxLength(standard, track));
}

void frmMagStripe::cmdOK_Click()
{
    for (int n = 1; n <= 3; ++n) {
        if (chkEnableTrack[n]->isChecked() && !trackEditors[n]->checkForDBError()) {
            SSTab1->setCurrentIndex(n - 1);
            trackEditors[n]->setFocus();
            return;
        }
    }
    for (int n = 1; n <= 3; ++n) {
        if (chkEnableTrack[n]->isChecked() && trackEditors[n]->isDataEmpty()) {
            modCLShare::showMessage(QStringLiteral("Please enter data for Track {%s}."), mb::Information,
                                    QStringLiteral("Missing Track Data"), true, {n});
            return;
        }
    }
    m_exitStatus = true;
    if (m_original)
        m_original->assignObject(*fetchCurrentObject());
    hide();
}

void frmMagStripe::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}

void frmMagStripe::cmdHelp_Click() { clsDialogButtons::showHelp(this, clsDialogButtons::HelpTopic::ContextProperty); }
