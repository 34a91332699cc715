#include "dialogs/preferences/jSecurityPolicy.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "platform/runtime/rtError.h"
#include "designer/panels/jMaskProperties.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/modComboLists.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

jSecurityPolicy::ImageBrowser& imageBrowser()
{
    static jSecurityPolicy::ImageBrowser browser;
    return browser;
}

jSecurityPolicy::InstallationKeyProvider& keyProvider()
{
    static jSecurityPolicy::InstallationKeyProvider provider;
    return provider;
}

// A key of 128 random bits, as hexadecimal text.
QString newRandomKey()
{
    QString key;
    for (int i = 0; i < 4; ++i)
        key += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return key.toUpper();
}

// 5685 by 3990 twips at 15 twips a pixel.
constexpr int kMinWidthPixels = 379;
constexpr int kMinHeightPixels = 266;

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

jSecurityPolicy::jSecurityPolicy(QWidget* parent)
    : QWidget(parent), m_policy(std::make_shared<clsSecurityPolicy>()), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jSecurityPolicy"));
    setMinimumSize(kMinWidthPixels, kMinHeightPixels);

    fraServerKeySettings = named(new QGroupBox(this), "fraServerKeySettings");
    chkSignWithServerKey =
        named(new QCheckBox(QStringLiteral("Sign document with &digital key"), fraServerKeySettings),
              "chkSignWithServerKey");
    lblServerKeySource = named(new QLabel(QStringLiteral("Digital &Key:"), fraServerKeySettings), "lblServerKeySource");
    cboServerKeySource = named(new QComboBox(fraServerKeySettings), "cboServerKeySource");
    lblServerKeySource->setBuddy(cboServerKeySource);
    txtServerKey = named(new QLineEdit(fraServerKeySettings), "txtServerKey");
    txtServerKey->setEchoMode(QLineEdit::Password);
    auto* keyGrid = new QGridLayout(fraServerKeySettings);
    keyGrid->addWidget(chkSignWithServerKey, 0, 0, 1, 2);
    keyGrid->addWidget(lblServerKeySource, 1, 0);
    keyGrid->addWidget(cboServerKeySource, 1, 1);
    keyGrid->addWidget(txtServerKey, 2, 1);

    fraServerMarkSettings = named(new QGroupBox(this), "fraServerMarkSettings");
    chkOverlayServerMark =
        named(new QCheckBox(QStringLiteral("Overlay document with &watermark"), fraServerMarkSettings),
              "chkOverlayServerMark");
    lblServerMark = named(new QLabel(QStringLiteral("Watermark &Image"), fraServerMarkSettings), "lblServerMark");
    imgServerMark = named(new QLabel(fraServerMarkSettings), "imgServerMark");
    imgServerMark->setFixedSize(64, 64);
    imgServerMark->setFrameShape(QFrame::Box);
    imgServerMark->setScaledContents(true);
    cmdBrowse = named(new QPushButton(QStringLiteral("Brows&e"), fraServerMarkSettings), "cmdBrowse");
    lblServerMark->setBuddy(cmdBrowse);
    lblServerMarkOpacity =
        named(new QLabel(QStringLiteral("Watermark &Opacity"), fraServerMarkSettings), "lblServerMarkOpacity");
    jSpinText_ServerMarkOpacity = named(new QSpinBox(fraServerMarkSettings), "jSpinText_ServerMarkOpacity");
    jSpinText_ServerMarkOpacity->setRange(0, 100);
    jSpinText_ServerMarkOpacity->setSingleStep(1);
    jSpinText_ServerMarkOpacity->setWrapping(false);
    lblServerMarkOpacity->setBuddy(jSpinText_ServerMarkOpacity);
    lblPercentSign = named(new QLabel(QStringLiteral("%"), fraServerMarkSettings), "lblPercentSign");
    jMaskProperties1 = named(new jMaskProperties(fraServerMarkSettings), "jMaskProperties1");
    auto* markGrid = new QGridLayout(fraServerMarkSettings);
    markGrid->addWidget(chkOverlayServerMark, 0, 0, 1, 4);
    markGrid->addWidget(lblServerMark, 1, 0);
    markGrid->addWidget(imgServerMark, 1, 1);
    markGrid->addWidget(cmdBrowse, 1, 2);
    markGrid->addWidget(lblServerMarkOpacity, 2, 0);
    markGrid->addWidget(jSpinText_ServerMarkOpacity, 2, 1);
    markGrid->addWidget(lblPercentSign, 2, 2);
    markGrid->addWidget(jMaskProperties1, 3, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraServerKeySettings);
    layout->addWidget(fraServerMarkSettings);

    for (int32_t source : {clsSecurityPolicy::kKeyAutomatic, clsSecurityPolicy::kKeyCustomPhrase})
        cboServerKeySource->addItem(modCaptionsCommon::getKeySourceCaption(source), source);
    cboServerKeySource->setCurrentIndex(0);

    connect(chkSignWithServerKey, &QCheckBox::toggled, this, &jSecurityPolicy::chkSignWithServerKey_Click);
    connect(cboServerKeySource, &QComboBox::currentIndexChanged, this, &jSecurityPolicy::cboServerKeySource_Click);
    connect(chkOverlayServerMark, &QCheckBox::toggled, this, &jSecurityPolicy::chkOverlayServerMark_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &jSecurityPolicy::cmdBrowse_Click);

    writeValuesToUI();
}

jSecurityPolicy::~jSecurityPolicy() = default;

void jSecurityPolicy::setImageBrowser(ImageBrowser browser)
{
    imageBrowser() = std::move(browser);
}

void jSecurityPolicy::setInstallationKeyProvider(InstallationKeyProvider provider)
{
    keyProvider() = std::move(provider);
}

void jSecurityPolicy::setSecurityPolicy(const SecurityPolicyPtr& policy)
{
    m_policy = policy;
    if (m_policy)
        writeValuesToUI();
}

SecurityPolicyPtr jSecurityPolicy::getSecurityPolicy()
{
    if (m_policy)
        readValuesFromUI();
    return m_policy;
}

QList<QWidget*> jSecurityPolicy::getControls() const
{
    return findChildren<QWidget*>();
}

void jSecurityPolicy::writeValuesToUI()
{
    clsEventLock lock(m_events);
    chkSignWithServerKey->setChecked(m_policy->getSignWithServerKey());
    modComboLists::selectListItemByItemData(cboServerKeySource, m_policy->getServerKeySource());
    const bool custom = m_policy->getServerKeySource() == clsSecurityPolicy::kKeyCustomPhrase;
    // The installation's key is never shown.
    txtServerKey->setText(custom ? m_policy->getServerKey() : QString());
    m_heldAutomaticKey = m_policy->getServerKeySource() == clsSecurityPolicy::kKeyAutomatic
        ? m_policy->getServerKey()
        : QString();
    chkOverlayServerMark->setChecked(m_policy->getOverlayServerMark());
    showServerMark(m_policy->getServerMark());
    jSpinText_ServerMarkOpacity->setValue(m_policy->getServerMarkOpacity());
    jMaskProperties1->setMaskProperties(m_policy->getServerMarkMaskProperties());
    applySigningRule();
    applyWatermarkRule();
}

void jSecurityPolicy::readValuesFromUI()
{
    m_policy->setSignWithServerKey(chkSignWithServerKey->isChecked());
    m_policy->setServerKeySource(selectedKeySource());
    m_policy->setServerKey(m_policy->getServerKeySource() == clsSecurityPolicy::kKeyAutomatic ? installationKey()
                                                                                            : txtServerKey->text());
    m_policy->setOverlayServerMark(chkOverlayServerMark->isChecked());
    m_policy->setServerMark(m_shownMark);
    m_policy->setServerMarkOpacity(jSpinText_ServerMarkOpacity->value());
    const MaskPropertiesPtr mask = jMaskProperties1->getMaskProperties();
    if (mask != m_policy->getServerMarkMaskProperties())
        m_policy->setServerMarkMaskProperties(mask.get());
}

QString jSecurityPolicy::installationKey()
{
    if (keyProvider())
        return keyProvider()(m_heldAutomaticKey);
    // Made once and kept, so reading the control again gives the same key.
    if (m_heldAutomaticKey.isEmpty())
        m_heldAutomaticKey = newRandomKey();
    return m_heldAutomaticKey;
}

int32_t jSecurityPolicy::selectedKeySource() const
{
    return modComboLists::selectedItemData(cboServerKeySource, 0);
}

void jSecurityPolicy::applySigningRule()
{
    chkSignWithServerKey->setEnabled(fraServerKeySettings->isEnabled());
    const bool on = chkSignWithServerKey->isChecked() && chkSignWithServerKey->isEnabled();
    lblServerKeySource->setEnabled(on);
    cboServerKeySource->setEnabled(on);
    const bool keyBox = on && selectedKeySource() == clsSecurityPolicy::kKeyCustomPhrase;
    txtServerKey->setEnabled(keyBox);
    txtServerKey->setVisible(keyBox);
}

void jSecurityPolicy::applyWatermarkRule()
{
    chkOverlayServerMark->setEnabled(fraServerMarkSettings->isEnabled());
    const bool on = chkOverlayServerMark->isChecked() && chkOverlayServerMark->isEnabled();
    for (QWidget* w : {static_cast<QWidget*>(lblServerMark), static_cast<QWidget*>(imgServerMark),
                       static_cast<QWidget*>(cmdBrowse), static_cast<QWidget*>(lblServerMarkOpacity),
                       static_cast<QWidget*>(jSpinText_ServerMarkOpacity), static_cast<QWidget*>(lblPercentSign),
                       static_cast<QWidget*>(jMaskProperties1)})
        w->setEnabled(on);
}

void jSecurityPolicy::showServerMark(const modPictureFile::Picture& picture)
{
    m_shownMark = picture;
    if (picture && !picture->isNull())
        imgServerMark->setPixmap(QPixmap::fromImage(*picture));
    else
        imgServerMark->clear();
}

void jSecurityPolicy::chkSignWithServerKey_Click()
{
    if (!m_events->areEventsLocked())
        applySigningRule();
}

void jSecurityPolicy::cboServerKeySource_Click()
{
    if (!m_events->areEventsLocked())
        applySigningRule();
}

void jSecurityPolicy::chkOverlayServerMark_Click()
{
    if (!m_events->areEventsLocked())
        applyWatermarkRule();
}

void jSecurityPolicy::cmdBrowse_Click()
{
    try {
        const QImage current = m_shownMark ? *m_shownMark : QImage();
        QString chosenPath;
        const QImage chosen = imageBrowser() ? imageBrowser()(current, this, chosenPath)
                                             : modCommonDialog::browseAndLoadImage(QString(), current, QString(),
                                                                                    this, chosenPath);
        // Cancelled, or a file that gave no picture: the picture stays.
        if (chosenPath.isEmpty() || chosen.isNull())
            return;
        showServerMark(std::make_shared<QImage>(chosen));
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jSecurityPolicy.cmdBrowse_Click"), &e);
    }
}

void jSecurityPolicy::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && fraServerKeySettings && fraServerMarkSettings) {
        fraServerKeySettings->setEnabled(isEnabled());
        fraServerMarkSettings->setEnabled(isEnabled());
        applySigningRule();
        applyWatermarkRule();
    }
}
