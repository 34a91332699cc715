/*
 * Computes the term of a counting sequence for a position and sets it between prefix and suffix.
 * tryComputeSequenceTerm is the core; printing, previewing and moving the start all go through it
 * and differ in what they do when there is no term. After a job the start is moved on by
 * updateStart, unless the job's visitor takes the field, so that the next job can continue the
 * numbering.
 */
#include "fields/kinds/clsVFSerialNumber.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modString.h"
#include "fields/kinds/modSerializedData.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

namespace msd = modSerializedData;

namespace {

// The integer path knows nothing of the symbol set, so it applies only when the symbols are
// exactly these digits in this order.
const QString kDecimalDigits = QStringLiteral("0123456789");

int32_t wholeNumber(QStringView buffer, QStringView key)
{
    return rt::toInt32(rt::roundHalfEven(modBufferIO::readValue(buffer, key))).value_or(0);
}

} // namespace

bool clsVFSerialNumber::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsVFSerialNumber*>(&other);
    if (!source)
        return false;
    // Whole-object assignment takes m_fileStart along, so the copy still knows the start the file
    // held.
    if (source != this)
        *this = *source;
    return true;
}

bool clsVFSerialNumber::readObject(const QString& buffer)
{
    m_min = modBufferIO::readText(buffer, u"Min");
    m_max = modBufferIO::readText(buffer, u"Max");
    m_start = modBufferIO::readText(buffer, u"Start");
    m_prefix = modBufferIO::readText(buffer, u"Prefix");
    m_suffix = modBufferIO::readText(buffer, u"Suffix");
    m_symbols = modBufferIO::readText(buffer, u"NSSymbols");
    m_step = wholeNumber(buffer, u"Step");
    // Goes through the setter, which raises values below 1 to 1, because tryComputeSequenceTerm
    // divides by it.
    setSerializeEvery(wholeNumber(buffer, u"SerializeEvery"));
    m_serializeOn = wholeNumber(buffer, u"SerializeOn");
    m_fixedLength = wholeNumber(buffer, u"FixedLength");
    m_countingDirection = wholeNumber(buffer, u"CountingDirection");
    m_paddingOption = wholeNumber(buffer, u"PaddingOption");
    m_numberSystem = wholeNumber(buffer, u"NumberSystem");
    m_updateStart = modBufferIO::readBoolean(buffer, u"UpdateStart", false);
    // Must follow the reading of Start, so that the two agree until the start is changed.
    m_fileStart = m_start;
    return true;
}

QString clsVFSerialNumber::writeObject() const
{
    QString content;
    content += modBufferIO::writeText(u"Min", m_min);
    content += modBufferIO::writeText(u"Max", m_max);
    content += modBufferIO::writeText(u"Start", m_start);
    content += modBufferIO::writeText(u"Prefix", m_prefix);
    content += modBufferIO::writeText(u"Suffix", m_suffix);
    content += modBufferIO::writeText(u"NSSymbols", m_symbols);
    content += modBufferIO::writeValue(u"Step", m_step);
    content += modBufferIO::writeValue(u"SerializeEvery", m_serializeEvery);
    content += modBufferIO::writeValue(u"SerializeOn", m_serializeOn);
    content += modBufferIO::writeValue(u"FixedLength", m_fixedLength);
    content += modBufferIO::writeValue(u"CountingDirection", m_countingDirection);
    content += modBufferIO::writeValue(u"PaddingOption", m_paddingOption);
    content += modBufferIO::writeValue(u"NumberSystem", m_numberSystem);
    content += modBufferIO::writeBoolean(u"UpdateStart", m_updateStart);
    return modBufferIO::writeElement(getSaveTag(), content);
}

std::optional<QString> clsVFSerialNumber::tryComputeSequenceTerm(int32_t position) const
{
    if (m_symbols.isEmpty())
        return std::nullopt;
    // Positions of one group share a term: with SerializeEvery 3, positions 1 to 3 give p = 0, and
    // position 7 gives 6 / 3 = 2, which at step 5 is an offset of 10.
    const int64_t p = (position > 0 ? int64_t(position) - 1 : int64_t(position)) / m_serializeEvery;
    // |p| and |step| are below 2^31, so the product is exact in 64 bits.
    const int64_t offset = p * int64_t(m_step);
    // Plain decimal numbers (the common case, valued label by label in a
    // print job) are counted in integers; any other in text arithmetic.
    if (m_numberSystem == 0 && m_symbols == kDecimalDigits) {
        // No value means that a limit or the start is not plain digits, or has more than 18 after
        // its leading zeros; the text arithmetic below then takes over.
        if (auto term = msd::decimalSequenceTerm(m_min, m_max, m_start, offset, m_countingDirection))
            return term;
    }
    return msd::sequenceTerm(m_numberSystem, m_symbols, m_min, m_max, m_start, offset, m_countingDirection);
}

QString clsVFSerialNumber::computeSequenceTerm(int32_t position) const
{
    return tryComputeSequenceTerm(position).value_or(m_start);
}

QString clsVFSerialNumber::pad(const QString& term) const
{
    // Option 2 leaves the term at its own length, whatever m_fixedLength holds.
    if (m_paddingOption == 2)
        return term;
    return modString::padString(term, 0, m_fixedLength, m_paddingOption);
}

// Without a term the start stands in for it, whereas getFieldValue returns empty text and reports
// the failure.
QString clsVFSerialNumber::generateSerialNumber(int32_t position) const
{
    const auto term = tryComputeSequenceTerm(position);
    if (!term)
        return m_prefix + modString::padString(m_start, 0, m_fixedLength, m_paddingOption) + m_suffix;
    return m_prefix + pad(*term) + m_suffix;
}

QString clsVFSerialNumber::getFieldValue(clsDrawContext& context)
{
    const int32_t position = context.getSequencePos(clsDrawContext::serializeOnOf(m_serializeOn));
    const auto term = tryComputeSequenceTerm(position);
    if (!term) {
        // Printing the start again would repeat a number already issued:
        // the print job learns that this label has no number and stops.
        if (const auto job = context.getPrintContext().getJobState())
            job->noteFieldFailure(QStringLiteral("clsVFSerialNumber.getFieldValue"));
        rt::raise(rt::errInvalidPropertyValue,
                  QStringLiteral("The serial number field has no number system symbols."));
        modCLShare::reportError(QStringLiteral("clsVFSerialNumber.getFieldValue"), rt::errNumber());
        return QString();
    }
    return m_prefix + pad(*term) + m_suffix;
}

bool clsVFSerialNumber::needsUpdate(clsDrawContext& context) const
{
    if (m_serializeEvery < 1)
        return false;
    const int32_t position = context.getSequencePos(clsDrawContext::serializeOnOf(m_serializeOn));
    // With SerializeEvery 3 this is true at positions 1, 4 and 7.
    return (int64_t(position) - 1) % m_serializeEvery == 0;
}

bool clsVFSerialNumber::afterJobPrinted(const clsDrawContext& job)
{
    // A visitor is handed the field and updateStart is skipped; the result is false even if the
    // visitor changes the start.
    if (const auto& visit = job.getSerialFieldVisitor()) {
        visit(*this);
        return false;
    }
    return updateStart(job);
}

bool clsVFSerialNumber::updateStart(const clsDrawContext& context)
{
    if (!movesPastJobs())
        return false;
    const int32_t position = context.getSequencePos(clsDrawContext::serializeOnOf(m_serializeOn));
    // With start 1, step 1 and SerializeEvery 1, a last position of 10 makes the new start 11.
    // INT32_MAX is used as it is, since adding 1 would overflow.
    const auto next = tryComputeSequenceTerm(position == INT32_MAX ? position : position + 1);
    if (!next)
        return false;
    m_start = *next;
    return true;
}

void clsVFSerialNumber::incrementStart() { m_start = computeSequenceTerm(2); }

