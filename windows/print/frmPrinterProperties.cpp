/*
 * Shows a printer queue's options as rows of name, combo box and default, and carries the picked
 * values back into the printer object and the queue. showFor fetches the options and runs the
 * dialog; the constructor makes one box per option, so m_boxes[i] belongs to m_options[i] in the
 * later loops. Boxes show readable names but hold keywords as item data, and comparisons use the
 * keywords. Paper, source and type are numbers in the printer object, so currentValue turns them
 * into keywords and cmdOK_Click turns them back.
 */
#include "windows/print/frmPrinterProperties.h"

#include "print/printers/modKVH.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPrintDialogTextsKeys.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Column heading in bold. Unlike the labels of the option rows it carries no do-not-translate tag.
QLabel* heading(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Gives the readable name of a keyword, or the keyword itself when the choices do not include it,
// so the Default column still shows a value.
QString shownChoice(const modCups::QueueOption& option, const QString& value)
{
    for (const modCups::Choice& c : option.choices)
        if (c.keyword == value)
            return c.name;
    return value;
}

// The paper of a media keyword among the printer's papers, by its size.
int16_t paperOfMedia(const clsPrinter& printer, const QString& keyword)
{
    // Goes from the keyword to its size and from the size to the printer's own paper number. An
    // unknown keyword gives 0, which cmdOK_Click takes as no paper to set.
    for (const modCups::MediaSize& m : modCups::capabilities(printer.deviceName()).media)
        if (m.name == keyword)
            return modKVH::findPaperNumberForSize(printer.paperNumbers(), printer.paperSizes(), m.width, m.height, 1);
    return 0;
}

} // namespace

// The printer is held by reference and must outlive the dialog; the options are copied, so their
// defaults stay as they were on opening.
frmPrinterProperties::frmPrinterProperties(clsPrinter& printer, const QList<modCups::QueueOption>& options,
                                           QWidget* parent)
    : QDialog(parent), m_printer(printer), m_options(options)
{
    setObjectName(QStringLiteral("frmPrinterProperties"));
    setWindowTitle(modCatalogue::text(modPrintDialogTexts::key::captionPrinterProperties, {printer.deviceName()}));

    auto* fraOptions = new QWidget;
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    auto* grid = new QGridLayout(fraOptions);
    grid->addWidget(heading("Option", fraOptions), 0, 0);
    grid->addWidget(heading("Setting", fraOptions), 0, 1);
    grid->addWidget(heading("Default", fraOptions), 0, 2);
    int row = 1;
    for (const modCups::QueueOption& option : m_options) {
        // The scheduler names the options and values in the user's language.
        auto* name = new QLabel(option.name, fraOptions);
        name->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        auto* box = new QComboBox(fraOptions);
        box->setObjectName(QString::fromLatin1(option.attribute));
        box->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        for (const modCups::Choice& c : option.choices)
            box->addItem(c.name, c.keyword);
        // Takes the printer's current value, else the queue's default, else the first choice: with
        // neither keyword in the list, findData gives -1 twice and max makes it 0.
        const int at = box->findData(currentValue(option));
        box->setCurrentIndex(at >= 0 ? at : std::max(0, box->findData(option.defaultValue)));
        name->setBuddy(box);
        auto* fallback = new QLabel(shownChoice(option, option.defaultValue), fraOptions);
        // The suffix keeps this label's object name apart from that of the combo box, which is the
        // bare attribute.
        fallback->setObjectName(QString::fromLatin1(option.attribute + "-default"));
        fallback->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        grid->addWidget(name, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(fallback, row, 2);
        m_boxes << box;
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // row is now one past the last option; the empty row there takes up spare height and keeps the
    // options together at the top.
    grid->setRowStretch(row, 1);
    auto* scroll = new QScrollArea(this);
    // The scroll area takes ownership of fraOptions, which was created without a parent.
    scroll->setWidget(fraOptions);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* cmdDefaults = new QPushButton(QStringLiteral("&Restore Defaults"), this);
    cmdDefaults->setObjectName(QStringLiteral("cmdDefaults"));
    // Otherwise Enter would press this button while it has the focus, instead of the dialog's
    // default button.
    cmdDefaults->setAutoDefault(false);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    auto* cmdOK = dialogButtons.ok(u"OK");
    auto* cmdCancel = dialogButtons.cancel();
    cmdCancel->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(0, cmdDefaults);
    clsDialogButtons::tabAlong(buttons);
    auto* top = new QVBoxLayout(this);
    top->addWidget(scroll, 1);
    top->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmPrinterProperties::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDefaults, &QPushButton::clicked, this, &frmPrinterProperties::cmdDefaults_Click);
    modL10::localizeForm(this);
    // Sized only after localizeForm, since translated texts may need another width.
    fraOptions->adjustSize();
    // Options 300 high with a 30 high button give 300 + 30 + 60 = 390; longer lists stop at 600
    // and scroll.
    resize(std::max(sizeHint().width(), fraOptions->sizeHint().width() + 40),
           std::min(fraOptions->sizeHint().height() + cmdOK->sizeHint().height() + 60, 600));
    if (!m_boxes.isEmpty())
        m_boxes.first()->setFocus();
}

// An empty result means the printer holds no value that can be named, and the constructor then
// falls back on the queue's default.
QString frmPrinterProperties::currentValue(const modCups::QueueOption& option) const
{
    if (option.attribute == "media-source")
        return m_printer.binKeyword(m_printer.paperBin());
    if (option.attribute == "media-type")
        return m_printer.mediaTypeKeyword(m_printer.mediaType());
    if (option.attribute == "media") {
        double width = 0, height = 0;
        if (!modKVH::getPaperSize(&m_printer, m_printer.paperSize(), width, height))
            return QString();
        // Sizes count as equal when width and height each differ by less than 100, so small
        // rounding differences still match; a difference of exactly 100 does not. The first match
        // in the queue's list wins.
        for (const modCups::MediaSize& m : modCups::capabilities(m_printer.deviceName()).media)
            if (std::abs(m.width - width) < 100 && std::abs(m.height - height) < 100)
                return m.name;
        return QString();
    }
    return QString::fromUtf8(m_printer.chosenOptions().value(option.attribute));
}

void frmPrinterProperties::cmdDefaults_Click()
{
    // Changes the boxes alone; the printer and the queue are untouched until OK. A default that is
    // not among a box's items leaves its choice standing.
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        const int at = m_boxes[i]->findData(m_options[i].defaultValue);
        if (at >= 0)
            m_boxes[i]->setCurrentIndex(at);
    }
}

// The paper, its source and type go into the printer's settings (the
// panel reads them back); the other options are kept for the queue's jobs.
// A value equal to the queue's default is not kept: the queue decides.
// The values that differ from the queue's defaults become its defaults.
void frmPrinterProperties::cmdOK_Click()
{
    // Starts empty on each OK, so an option put back to its default has no entry in the set handed
    // over below.
    clsPrinter::OptionValues chosen;
    QList<modCups::QueueOption> newDefaults;
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        const modCups::QueueOption& option = m_options[i];
        const QString value = m_boxes[i]->currentData().toString();
        // With default A and B picked, a copy of the option with B as its default joins
        // newDefaults, while m_options keeps A for the comparisons that follow. An empty value is
        // never sent as a default.
        if (!value.isEmpty() && value != option.defaultValue) {
            newDefaults << option;
            newDefaults.last().defaultValue = value;
        }
        // Source, type and paper are set even when they equal the queue's default, because the
        // printer may still hold another value from before.
        if (option.attribute == "media-source") {
            const QList<int16_t> bins = m_printer.binNumbers();
            for (const int16_t bin : bins)
                if (m_printer.binKeyword(bin) == value)
                    m_printer.setPaperBin(bin);
        } else if (option.attribute == "media-type") {
            for (const int32_t type : m_printer.mediaTypeNumbers())
                if (m_printer.mediaTypeKeyword(type) == value)
                    m_printer.setMediaType(type);
        } else if (option.attribute == "media") {
            const int16_t paper = paperOfMedia(m_printer, value);
            // When no paper of the printer matches the size, the present paper stays.
            if (paper > 0)
                m_printer.setPaperSize(paper);
        } else if (value != option.defaultValue) {
            chosen.insert(option.attribute, value.toUtf8());
        }
    }
    m_printer.setChosenOptions(chosen);
    // A refusal (the user may not change the queue) is not reported: the
    // choice still holds for this run's jobs.
    if (!newDefaults.isEmpty())
        modCups::setQueueDefaults(m_printer.deviceName(), newDefaults);
    accept();
}

bool frmPrinterProperties::showFor(clsPrinter& printer, QWidget* parent)
{
    // The PDF printer has no queue to ask, so it gets an empty list and the answer true without a
    // dialog.
    const QList<modCups::QueueOption> options =
        printer.isPdf() ? QList<modCups::QueueOption>() : modCups::queueOptions(printer.deviceName());
    if (options.isEmpty())
        return true;
    // exec returns only once the dialog is closed, so the reference to the caller's printer holds
    // for the dialog's whole life.
    frmPrinterProperties dialog(printer, options, parent);
    return dialog.exec() == QDialog::Accepted;
}
