/*
 * Offers the four right angles in a combo box whose entry index stands for the angle. modAngle
 * translates both ways: setAngle turns an angle into an index, getAngle turns the current index
 * back into degrees. setAngle locks m_queue while it moves the selection, so loading stored
 * properties, which goes through it, raises no angleChanged.
 */
#include "widgets/controls/jAngleBox.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "widgets/controls/modAngle.h"

#include <QComboBox>
#include <QIcon>
#include <QVBoxLayout>

namespace {

QString defaultToolTip()
{
    return modL10::getLocalizedString(modControls::key::selectAngle.toString());
}

} // namespace

jAngleBox::jAngleBox(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    imgCboAngle = new QComboBox(this);
    imgCboAngle->setObjectName(QStringLiteral("imgCboAngle"));
    imgCboAngle->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    // The order of the entries is the quadrant index that setAngle and getAngle rely on. Index i
    // is i * 90 degrees, counter-clockwise from the right: index 1 is 90 degrees with the up
    // arrow.
    for (int32_t i = 0; i < 4; ++i)
        imgCboAngle->addItem(QIcon::fromTheme(i == 0 ? QStringLiteral("go-next") : i == 1 ? QStringLiteral("go-up")
                                                       : i == 2 ? QStringLiteral("go-previous")
                                                                : QStringLiteral("go-down")),
                             QString::number(i * 90) + QChar(0x00B0));
    imgCboAngle->setToolTip(defaultToolTip());
    imgCboAngle->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgCboAngle);
    setFocusProxy(imgCboAngle);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(imgCboAngle->focusPolicy());
    connect(imgCboAngle, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_queue->areEventsLocked())
            emit angleChanged(getAngle());
    });
}

jAngleBox::~jAngleBox() = default;

void jAngleBox::setAngle(double angle)
{
    clsEventLock lock(m_queue);
    const int32_t index = modAngle::getQuadrantIndexForAngle(angle);
    // A negative index leaves the shown entry alone; passing -1 on would clear the selection.
    if (index >= 0)
        imgCboAngle->setCurrentIndex(index);
}

int32_t jAngleBox::getAngle() const
{
    return modAngle::getAngleForQuadrantIndex(imgCboAngle->currentIndex());
}

void jAngleBox::readProperties(const QVariantMap& bag)
{
    const bool enabled = modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    // The combo box gets its own flag besides the frame's. Once it is disabled this way, enabling
    // the frame alone does not enable it again.
    imgCboAngle->setEnabled(enabled);
    setAngle(modPropertyBag::read(bag, QStringLiteral("kvqAngle"), 0.0).toDouble());
    modPropertyBag::setAccessKeys(this, modPropertyBag::read(bag, QStringLiteral("kvqAccessKeys"), QString()).toString());
    imgCboAngle->setToolTip(modPropertyBag::read(bag, QStringLiteral("kvqToolTipText"), defaultToolTip()).toString());
}

void jAngleBox::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::write(bag, QStringLiteral("Enabled"), isEnabled(), true);
    // This is the angle of the shown entry, so an angle between two entries given to setAngle is
    // not stored as it was given.
    modPropertyBag::write(bag, QStringLiteral("kvqAngle"), static_cast<double>(getAngle()), 0.0);
    modPropertyBag::write(bag, QStringLiteral("kvqAccessKeys"), modPropertyBag::accessKeys(this), QString());
    modPropertyBag::write(bag, QStringLiteral("kvqToolTipText"), imgCboAngle->toolTip(), defaultToolTip());
}
