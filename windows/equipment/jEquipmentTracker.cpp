#include "windows/equipment/jEquipmentTracker.h"

#include "widgets/kit/modStrayAltKeys.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/desk/modDeskTexts.h"
#include "core/container/modPictureFile.h"
#include "objects/images/modDBPicture.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsReportFields.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "texts/infMessageBox.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/company/modCompanyRights.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

} // namespace

jEquipmentTracker::jEquipmentTracker(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jEquipmentTracker1"));
    stkPages = new QStackedWidget(this);
    stkPages->setObjectName(QStringLiteral("stkPages"));
    jEquipmentTrackList1 = new jEquipmentTrackList(stkPages);
    stkPages->addWidget(jEquipmentTrackList1);

    auto* carrierPage = new QWidget(stkPages);
    auto* carrierLayout = new QVBoxLayout(carrierPage);
    fraCarrierScan = new QGroupBox(carrierPage);
    fraCarrierScan->setObjectName(QStringLiteral("fraCarrierScan"));
    auto* scan = new QHBoxLayout(fraCarrierScan);
    auto* lblScanID = new QLabel(QStringLiteral("Scan &Carrier ID"), fraCarrierScan);
    lblScanID->setObjectName(QStringLiteral("lblScanID"));
    txtKeyFieldValueScan = new QLineEdit(fraCarrierScan);
    txtKeyFieldValueScan->setObjectName(QStringLiteral("txtKeyFieldValueScan"));
    lblScanID->setBuddy(txtKeyFieldValueScan);
    scan->addWidget(lblScanID);
    scan->addWidget(txtKeyFieldValueScan, 1);
    carrierLayout->addStretch(1);
    carrierLayout->addWidget(fraCarrierScan);
    carrierLayout->addStretch(1);
    stkPages->addWidget(carrierPage);
    tmrCarrierScan = new QTimer(this);
    tmrCarrierScan->setObjectName(QStringLiteral("tmrCarrierScan"));
    tmrCarrierScan->setSingleShot(true);
    tmrCarrierScan->setInterval(2000);

    auto* summaryPage = new QWidget(stkPages);
    auto* summaryLayout = new QHBoxLayout(summaryPage);
    fraSummary = new QGroupBox(summaryPage);
    fraSummary->setObjectName(QStringLiteral("fraSummary"));
    auto* summary = new QGridLayout(fraSummary);
    auto* lblCardholderDescription = new QLabel(QStringLiteral("Cardholder:"), fraSummary);
    lblCardholderDescription->setObjectName(QStringLiteral("lblCardholderDescription"));
    summary->addWidget(lblCardholderDescription, 0, 0, 1, 2);
    for (int i = 0; i < 8; ++i) {
        lblFieldName[static_cast<size_t>(i)] = new QLabel(fraSummary);
        lblFieldName[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lblFieldName%1").arg(i));
        lblFieldData[static_cast<size_t>(i)] = new QLabel(fraSummary);
        lblFieldData[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lblFieldData%1").arg(i));
        // The company's captions and cardholder data are shown as they are.
        modL10::setDoNotTranslate(lblFieldName[static_cast<size_t>(i)]);
        modL10::setDoNotTranslate(lblFieldData[static_cast<size_t>(i)]);
        // However long a value, the page keeps its width: the text is cut.
        // Its column still keeps room for a value to be read (with no
        // width of its own the column would be squeezed to nothing beside
        // the equipment list, and every value would show blank).
        lblFieldData[static_cast<size_t>(i)]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        lblFieldData[static_cast<size_t>(i)]->setMinimumWidth(
            lblFieldData[static_cast<size_t>(i)]->fontMetrics().averageCharWidth() * 20);
        // Empty or filled, a row keeps its height: the page keeps its size.
        for (QLabel* label : {lblFieldName[static_cast<size_t>(i)], lblFieldData[static_cast<size_t>(i)]})
            label->setMinimumHeight(label->fontMetrics().height());
        summary->addWidget(lblFieldName[static_cast<size_t>(i)], i + 1, 0);
        summary->addWidget(lblFieldData[static_cast<size_t>(i)], i + 1, 1);
    }
    // The cardholder's photo, when the record holds one, as a picture of a
    // fixed size.
    picPhoto = new QLabel(fraSummary);
    picPhoto->setObjectName(QStringLiteral("picPhoto"));
    picPhoto->setFixedSize(kPhotoSize);
    picPhoto->setAlignment(Qt::AlignCenter);
    QSizePolicy keep = picPhoto->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    picPhoto->setSizePolicy(keep);
    picPhoto->hide();
    summary->addWidget(picPhoto, 0, 3, 10, 1, Qt::AlignTop);
    auto* lblEquipmentTitle = new QLabel(QStringLiteral("&Equipment:"), fraSummary);
    lblEquipmentTitle->setObjectName(QStringLiteral("lblEquipmentTitle"));
    lstEquipment = new QListWidget(fraSummary);
    lstEquipment->setObjectName(QStringLiteral("lstEquipment"));
    lblEquipmentTitle->setBuddy(lstEquipment);
    auto* lblComments = new QLabel(QStringLiteral("Co&mments:"), fraSummary);
    lblComments->setObjectName(QStringLiteral("lblComments"));
    txtComments = new QLineEdit(fraSummary);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    lblComments->setBuddy(txtComments);
    // Each caption stands right above its box: the list takes the height
    // the page has to spare, and the cardholder's rows keep theirs at the
    // top (shared rows would spread every caption away from its box).
    auto* equipment = new QVBoxLayout;
    equipment->addWidget(lblEquipmentTitle);
    equipment->addWidget(lstEquipment, 1);
    equipment->addWidget(lblComments);
    equipment->addWidget(txtComments);
    summary->addLayout(equipment, 0, 2, 10, 1);
    summary->setRowStretch(9, 1);
    // Room the page has to spare goes to the values and to the list alike.
    summary->setColumnStretch(1, 1);
    summary->setColumnStretch(2, 1);
    summaryLayout->addWidget(fraSummary, 1);
    auto* fraCheckInOut = new QVBoxLayout;
    cmdCheckIn = modWindowKit::button(summaryPage, "cmdCheckIn", "Check &In");
    cmdCheckOut = modWindowKit::button(summaryPage, "cmdCheckOut", "Check O&ut");
    fraCheckInOut->addStretch(1);
    fraCheckInOut->addWidget(cmdCheckIn);
    fraCheckInOut->addWidget(cmdCheckOut);
    summaryLayout->addLayout(fraCheckInOut);
    stkPages->addWidget(summaryPage);

    jhvmEquipmentMessenger = new jHVMessenger(this);
    jhvmEquipmentMessenger->setObjectName(QStringLiteral("jhvmEquipmentMessenger"));
    jhvmEquipmentMessenger->hide();
    lblOutcome = new QLabel(this);
    lblOutcome->setObjectName(QStringLiteral("lblOutcome"));
    lblOutcome->setAlignment(Qt::AlignCenter);
    QFont bold = lblOutcome->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    lblOutcome->setFont(bold);
    modL10::setDoNotTranslate(lblOutcome);
    // The last outcome stays beside the commands once the message panel has
    // gone; while the panel shows it, the line would only say it twice. Its
    // room is kept so that the commands do not move.
    QSizePolicy outcomePolicy = lblOutcome->sizePolicy();
    outcomePolicy.setRetainSizeWhenHidden(true);
    lblOutcome->setSizePolicy(outcomePolicy);
    jhvmEquipmentMessenger->installEventFilter(this);

    cmdBack = modWindowKit::button(this, "cmdBack", "&Back");
    cmdNext = modWindowKit::button(this, "cmdNext", "Ne&xt");
    cmdCancel = modWindowKit::button(this, "cmdCancel", "Cance&l");
    // The wizard sits in the main window, where no dialog presses a focused
    // command on Enter: each does itself (the summary focuses the one it
    // suggests).
    for (QPushButton* command : {cmdBack, cmdNext, cmdCancel, cmdCheckIn, cmdCheckOut})
        command->setAutoDefault(true);
    // The navigation row, on every page.
    auto* fraEquipmentNavigation = new QWidget(this);
    fraEquipmentNavigation->setObjectName(QStringLiteral("fraEquipmentNavigation"));
    auto* nav = new QHBoxLayout(fraEquipmentNavigation);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->addWidget(lblOutcome, 1);
    nav->addWidget(cmdBack);
    nav->addWidget(cmdNext);
    nav->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stkPages, 1);
    layout->addWidget(jhvmEquipmentMessenger);
    layout->addWidget(fraEquipmentNavigation);

    connect(cmdNext, &QPushButton::clicked, this, &jEquipmentTracker::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &jEquipmentTracker::cmdBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &jEquipmentTracker::cmdCancel_Click);
    connect(cmdCheckIn, &QPushButton::clicked, this, &jEquipmentTracker::cmdCheckIn_Click);
    connect(cmdCheckOut, &QPushButton::clicked, this, &jEquipmentTracker::cmdCheckOut_Click);
    connect(txtKeyFieldValueScan, &QLineEdit::returnPressed, this, &jEquipmentTracker::cmdNext_Click);
    // Enter with the remark typed presses the command the summary suggests
    // (the one in bold), as the Check In/Out tab's remark does; with items
    // both in and out neither is suggested and Enter does nothing.
    connect(txtComments, &QLineEdit::returnPressed, this, [this] {
        if (m_page != SummaryPage)
            return;
        for (QPushButton* command : {cmdCheckIn, cmdCheckOut})
            if (command->font().bold() && command->isVisible() && command->isEnabled()) {
                command->click();
                return;
            }
    });
    connect(txtKeyFieldValueScan, &QLineEdit::textEdited, tmrCarrierScan, qOverload<>(&QTimer::start));
    connect(tmrCarrierScan, &QTimer::timeout, this, [this] {
        if (m_page == CarrierPage && !txtKeyFieldValueScan->text().trimmed().isEmpty())
            cmdNext_Click();
    });
    connect(jEquipmentTrackList1, &jEquipmentTrackList::EquipmentListChanged, this, [this] {
        if (m_page == EntryPage)
            setPageControls();
        if (jEquipmentTrackList1->getNumberOfEntries() > 0)
            startNextEntry();
    });
    // The last entry's outcome goes as the next entry starts: left beside
    // the new item's ID, it would read as that item's outcome.
    connect(jEquipmentTrackList1->txtAssetID, &QLineEdit::textEdited, this, &jEquipmentTracker::startNextEntry);
    connect(jhvmEquipmentMessenger, &jHVMessenger::alertsFinished, this, &jEquipmentTracker::completeTransaction);
    for (QLineEdit* box : {jEquipmentTrackList1->txtAssetID, txtKeyFieldValueScan, txtComments}) {
        box->installEventFilter(this);
        modStrayAltKeys::leaveAltKeysTo(box);
    }
    modL10::localizeForm(this);
    showPage(EntryPage);
}

bool jEquipmentTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == jhvmEquipmentMessenger) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            lblOutcome->setVisible(event->type() == QEvent::Hide);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt with a letter or digit, not AltGr (which types characters).
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier) || key->text().isEmpty()
        || !key->text().at(0).isLetterOrNumber())
        return QWidget::eventFilter(watched, event);
    // The wizard's own commands answer their keys here, in the language
    // shown; one that is off does nothing.
    const QKeySequence pressed(QKeyCombination(mods & (Qt::AltModifier | Qt::ShiftModifier), Qt::Key(key->key())));
    for (QPushButton* command : {cmdBack, cmdNext, cmdCancel, cmdCheckIn, cmdCheckOut})
        if (command->isVisible() && QKeySequence::mnemonic(command->text()).matches(pressed) == QKeySequence::ExactMatch) {
            // Claimed from the window's shortcuts, then acted on as typed.
            key->accept();
            if (event->type() == QEvent::KeyPress && command->isEnabled())
                command->click();
            return true;
        }
    // Another key (a menu's) goes to the window; typed, it is dropped.
    return event->type() == QEvent::KeyPress;
}

void jEquipmentTracker::initializeEquipmentTracker(CardholderGroupPtr group, int32_t locationID)
{
    if (m_busy)
        return;
    m_group = std::move(group);
    m_locationID = locationID;
    // The host choosing the carrier's group keeps the transaction.
    if (!m_carrierLookup)
        resetUI();
}

void jEquipmentTracker::resetUI()
{
    jEquipmentTrackList1->clearEquipmentList();
    showPage(EntryPage);
}

void jEquipmentTracker::setSubmitTimerInterval(int32_t milliseconds)
{
    tmrCarrierScan->setInterval(milliseconds > 0 ? milliseconds : 2000);
    jEquipmentTrackList1->setSubmitTimerInterval(milliseconds);
}

void jEquipmentTracker::showPage(Page page)
{
    m_page = page;
    stkPages->setCurrentIndex(page);
    if (page == EntryPage)
        txtComments->clear();
    if (page != SummaryPage)
        m_carrierID.clear();
    setPageControls();
    if (page == EntryPage) {
        jEquipmentTrackList1->txtAssetID->setFocus();
    } else if (page == CarrierPage) {
        txtKeyFieldValueScan->clear();
        txtKeyFieldValueScan->setFocus();
    }
}

void jEquipmentTracker::startNextEntry()
{
    lblOutcome->clear();
    // The green panel of a completed entry too; one that waits for an
    // acknowledgement stays until it has it.
    if (jhvmEquipmentMessenger->isVisible() && !jhvmEquipmentMessenger->isWaiting())
        jhvmEquipmentMessenger->clearMessage();
}

void jEquipmentTracker::setPageControls()
{
    const int32_t entries = jEquipmentTrackList1->getNumberOfEntries();
    cmdBack->setEnabled(m_page != EntryPage && !m_busy);
    cmdNext->setEnabled(m_page != SummaryPage && entries > 0 && !m_busy);
    cmdNext->setDefault(m_page != SummaryPage);
    cmdCancel->setEnabled((m_page != EntryPage || entries > 0) && !m_busy);
}

void jEquipmentTracker::cmdNext_Click()
{
    tmrCarrierScan->stop();
    if (m_busy)
        return;
    if (m_page == EntryPage) {
        if (jEquipmentTrackList1->getNumberOfEntries() < 1)
            return;
        lblOutcome->clear();
        showPage(CarrierPage);
        return;
    }
    if (m_page != CarrierPage)
        return;
    // The typed ID is trimmed once; what is logged is the found record's key.
    const QString typed = txtKeyFieldValueScan->text().trimmed();
    if (typed.isEmpty()) {
        modMessages::showEnterCardIDMessage();
        txtKeyFieldValueScan->setFocus();
        return;
    }
    // The carrier's ID may choose the group it belongs to.
    m_carrierLookup = true;
    emit CarrierScanSubmit(typed);
    m_carrierLookup = false;
    // The carrier's ID is found whatever its letter case.
    if (!m_group || !m_group->isLinked() || !m_group->findCardholderIgnoringCase(typed)) {
        modMessages::showInvalidCardholderIDMessage();
        txtKeyFieldValueScan->setFocus();
        return;
    }
    const QString key = m_group->getFieldText(m_group->getIDField());
    showPage(SummaryPage);
    m_carrierID = key.isEmpty() ? typed : key;
    showSummaryPage();
}

void jEquipmentTracker::cmdBack_Click()
{
    if (m_busy)
        return;
    if (m_page == CarrierPage) {
        showPage(EntryPage);
    } else if (m_page == SummaryPage) {
        releaseCardSource();
        showPage(CarrierPage);
    }
}

void jEquipmentTracker::cmdCancel_Click()
{
    if (m_busy)
        return;
    releaseCardSource();
    resetUI();
}

void jEquipmentTracker::releaseCardSource()
{
    // The host handing back its earlier group keeps the items entered.
    m_carrierLookup = true;
    emit ReleaseCardSource();
    m_carrierLookup = false;
}

void jEquipmentTracker::showSummaryPage()
{
    showReportFields();
    lstEquipment->clear();
    for (const auto& item : jEquipmentTrackList1->getEquipmentList())
        lstEquipment->addItem(item->name);
    const int32_t suggestion = getSuggestedAction();
    QFont in = cmdCheckIn->font();
    in.setBold(suggestion == kCheckIn);
    cmdCheckIn->setFont(in);
    QFont out = cmdCheckOut->font();
    out.setBold(suggestion == kCheckOut);
    cmdCheckOut->setFont(out);
    (suggestion == kCheckOut ? static_cast<QWidget*>(cmdCheckOut)
                             : suggestion == kCheckIn ? static_cast<QWidget*>(cmdCheckIn) : lstEquipment)
        ->setFocus();
}

void jEquipmentTracker::showReportFields()
{
    for (int i = 0; i < 8; ++i) {
        lblFieldName[static_cast<size_t>(i)]->clear();
        lblFieldData[static_cast<size_t>(i)]->clear();
    }
    picPhoto->clear();
    picPhoto->hide();
    infZDORecordset* records = m_group ? m_group->getRecordset() : nullptr;
    if (!records)
        return;
    // The company's report fields: each caption in use, as the company
    // named it, with the carrier's value the log entry records for it
    // (none when the carrier is not found).
    const std::array<QString, 8> values = m_group->readReportFieldValues(m_carrierID);
    const bool found = m_group->findCardholder(m_carrierID);
    const auto global = modApp::getPrdGlobal();
    const auto captions = global ? global->getReportFields() : nullptr;
    if (captions) {
        const clsReportFields& mapping = m_group->getReportFields();
        for (int32_t k = 1; k <= 8; ++k) {
            const QString caption = captions->getField(k);
            if (caption.isEmpty())
                continue;
            const QString column = mapping.getField(k);
            const QVariant value = found && !column.isEmpty() ? records->getFieldValue(column) : QVariant();
            lblFieldName[static_cast<size_t>(k - 1)]->setText(caption);
            // Bytes (a picture) are no text to show.
            lblFieldData[static_cast<size_t>(k - 1)]->setText(
                value.typeId() == QMetaType::QByteArray ? QString() : values[static_cast<size_t>(k - 1)]);
        }
    }
    if (!found)
        return;
    // The first column holding a picture is the cardholder's photo.
    for (const QString& column : records->getFieldNames()) {
        const QVariant value = records->getFieldValue(column);
        if (value.typeId() != QMetaType::QByteArray || value.toByteArray().isEmpty())
            continue;
        // An Access OLE object shows the bitmap it wraps.
        const QByteArray bytes = modDBPicture::getBinaryValue(value.toByteArray()).toByteArray();
        const auto picture = modPictureFile::loadPictureBytesToFit(bytes, kPhotoSize);
        if (!modPictureFile::isValidPicture(picture))
            continue;
        picPhoto->setPixmap(QPixmap::fromImage(picture->scaled(kPhotoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        picPhoto->show();
        break;
    }
}

int32_t jEquipmentTracker::getSuggestedAction() const
{
    const auto logs = modEquipmentDesk::logs();
    if (!logs)
        return 0;
    bool anyIn = false;
    bool anyOut = false;
    m_shownIn.clear();
    m_shownOut.clear();
    for (const auto& item : jEquipmentTrackList1->getEquipmentList()) {
        const auto status = logs->getEquipmentStatus(item->id, item->isInternal);
        if (!status)
            return 0;
        (status->checkedIn ? anyIn : anyOut) = true;
        if (status->checkedIn)
            m_shownIn.insert(item->id);
        else
            m_shownOut.insert(item->id);
    }
    if (anyIn && anyOut)
        return -1;
    return anyOut ? kCheckIn : kCheckOut;
}

void jEquipmentTracker::setTransactionButtonsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCheckIn, cmdCheckOut, cmdBack, cmdCancel})
        w->setEnabled(enabled);
}

void jEquipmentTracker::cmdCheckIn_Click() { startTransaction(kCheckIn); }
void jEquipmentTracker::cmdCheckOut_Click() { startTransaction(kCheckOut); }

void jEquipmentTracker::startTransaction(int32_t action)
{
    if (m_busy || m_page != SummaryPage || !m_group || jEquipmentTrackList1->getNumberOfEntries() < 1)
        return;
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::TrackEquipment)) {
        modDeskTexts::showNotPermitted();
        return;
    }
    if (m_locationID <= 0) {
        modDeskTexts::showNoLocation();
        return;
    }
    const auto resources = modEquipmentDesk::resources();
    if (!resources) {
        modEquipmentDesk::showStoreError(nullptr);
        return;
    }
    const auto alerts =
        resources->getAllAlertsApplyingToCardHolderForAction(m_locationID, m_group->getID(), m_carrierID, action);
    if (!alerts) {
        modEquipmentDesk::showStoreError(resources.get());
        return;
    }
    m_busy = true;
    m_action = action;
    setTransactionButtonsEnabled(false);
    setPageControls();
    if (alerts->isEmpty()) {
        completeTransaction(true);
        return;
    }
    jhvmEquipmentMessenger->show();
    jhvmEquipmentMessenger->showAlerts(*alerts);
}

void jEquipmentTracker::completeTransaction(bool alertsAcknowledged)
{
    if (!m_busy)
        return;
    const bool checkOut = m_action == kCheckOut;
    const int32_t result = alertsAcknowledged ? 1 : 2;
    const QList<AdminResEquipmentPtr> items = jEquipmentTrackList1->getEquipmentList();
    QString outcome;
    bool stored = false;
    try {
        const auto log = modEquipmentDesk::logs();
        const auto resources = modEquipmentDesk::resources();
        const AdminAccUserPtr user = modApp::getAdminAccUser();
        clsAdminLogPerson person;
        person.action = checkOut ? LogAction::CheckOutEquipment : LogAction::CheckInEquipment;
        person.result = static_cast<LogResult>(result);
        person.dateOfEvent = now();
        person.userID = user ? user->getUserID() : 0;
        person.locationID = m_locationID;
        person.cardSourceID = m_group->getID();
        person.cardHolderID = m_carrierID;
        person.reportFields = m_group->readReportFieldValues(m_carrierID);
        person.comments = txtComments->text();
        // A company item that may not be lent is announced and left out.
        QList<AdminResEquipmentPtr> moved;
        QList<clsAdminLogEquipment> entries;
        QList<AdminResEquipmentPtr> refused;
        for (const auto& item : items) {
            if (checkOut && result == 1 && item->isInternal && !item->allowCheckOut) {
                // The tracker's own panel shows the refusal in red until
                // the operator acknowledges it (never by time).
                jhvmEquipmentMessenger->show();
                jhvmEquipmentMessenger->showCannotCheckOutEquipmentMessage(item->assetID);
                jhvmEquipmentMessenger->waitForNotice();
                refused.append(item);
                continue;
            }
            moved.append(item);
            entries.append(modAdminDBILog::buildEquipmentLogEntry(*item, person.action, person.dateOfEvent.date()));
            entries.last().shownIn = m_shownIn.contains(item->id);
            entries.last().shownOut = m_shownOut.contains(item->id);
        }
        const bool logged = log && log->addPersonLogEntry(person, &entries);
        stored = logged;
        if (!logged) {
            // Not logged means not done: nothing changed hands.
            modEquipmentDesk::showStoreError(log.get());
            for (const auto& item : items)
                jEquipmentTrackList1->updateEquipmentStatus(*item, checkOut, 2);
            outcome = modL10::getLocalizedString(checkOut ? QStringLiteral("Equipment Check Out Failed")
                                                          : QStringLiteral("Equipment Check In Failed"));
        } else {
            for (const auto& item : refused)
                jEquipmentTrackList1->updateEquipmentStatus(*item, checkOut, 2);
            for (const auto& item : moved) {
                bool ok = result == 1;
                if (ok && checkOut && !item->isInternal && item->deleteOnCheckOut)
                    ok = resources && resources->deleteEquipment(item->id);
                if (ok && !checkOut && item->locationID != m_locationID) {
                    // A returned or arriving item belongs where it was checked in.
                    clsAdminResEquipment relocated = *item;
                    relocated.locationID = m_locationID;
                    ok = resources && resources->modifyEquipment(relocated);
                    if (ok)
                        item->locationID = m_locationID;
                }
                if (!ok && result == 1)
                    modEquipmentDesk::showStoreError(resources.get());
                jEquipmentTrackList1->updateEquipmentStatus(*item, checkOut, ok ? result : 2);
            }
            outcome = result == 1 ? modCaptionsCommon::getActionCompletedCaption(m_action)
                                  : modCaptionsCommon::getActionCancelledCaption(m_action) + QLatin1Char('\n')
                                        + modCaptionsCommon::getMessageAcknowledgeAllMessages();
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jEquipmentTracker.processEquipmentList"), &e);
    }
    m_busy = false;
    showPage(EntryPage);
    jEquipmentTrackList1->clearEquipmentList();
    releaseCardSource();
    setTransactionButtonsEnabled(true);
    setPageControls();
    lblOutcome->setText(outcome);
    // The outcome in the message panel too: green for two seconds when
    // done, red until acknowledged when an alert stopped it.
    if (outcome.isEmpty() || !stored)
        jhvmEquipmentMessenger->hide();
    else if (result == 1)
        jhvmEquipmentMessenger->showActionCompletedMessage(m_action);
    else
        jhvmEquipmentMessenger->showActionTerminatedMessage(m_action);
}
