#pragma once
// The serial-number field: the term of a counting sequence for the current
// record, label or copy, in one of the number systems of modSerializedData,
// padded, prefixed and suffixed. Stored as the block "VFSerialNumber".
// The sequence offset (position times step) is computed in 64 bits, so
// every position has its exact term; a field whose terms cannot be
// computed reports it and prints nothing rather than repeating its start.
#include "objects/text/infVariableField.h"

#include <optional>

class clsVFSerialNumber : public infVariableField {
public:
    QString className() const override { return QStringLiteral("clsVFSerialNumber"); }
    QString getSaveTag() const override { return QStringLiteral("VFSerialNumber"); }

    bool assignObject(const infPersistent& other) override;
    bool readObject(const QString& buffer) override;
    QString writeObject() const override;

    // After a print: Start becomes the term after the last position printed
    // (not for "copies of record"); true when it did.
    bool updateStart(const clsDrawContext& context);
    // Start becomes the second term of the sequence.
    void incrementStart();
    // The unformatted term of a 1-based position (0 counts as 1); Start
    // when it cannot be computed.
    QString computeSequenceTerm(int32_t position) const;
    // The term, or nullopt when the field's settings give no terms.
    std::optional<QString> tryComputeSequenceTerm(int32_t position) const;
    // Prefix + padded term + Suffix.
    QString generateSerialNumber(int32_t position) const;

    void setFixedLength(int32_t v) { m_fixedLength = v; }
    int32_t getFixedLength() const { return m_fixedLength; }
    void setStep(int32_t v) { m_step = v; }
    int32_t getStep() const { return m_step; }
    void setMin(const QString& v) { m_min = v; }
    const QString& getMin() const { return m_min; }
    void setMax(const QString& v) { m_max = v; }
    const QString& getMax() const { return m_max; }
    void setStart(const QString& v) { m_start = v; }
    const QString& getStart() const { return m_start; }
    // Below 1 stores 1.
    void setSerializeEvery(int32_t v) { m_serializeEvery = v < 1 ? 1 : v; }
    int32_t getSerializeEvery() const { return m_serializeEvery; }
    void setCountingDirection(int32_t v) { m_countingDirection = v; }
    int32_t getCountingDirection() const { return m_countingDirection; }
    void setNSSymbols(const QString& v) { m_symbols = v; }
    const QString& getNSSymbols() const { return m_symbols; }
    void setPrefix(const QString& v) { m_prefix = v; }
    const QString& getPrefix() const { return m_prefix; }
    void setSuffix(const QString& v) { m_suffix = v; }
    const QString& getSuffix() const { return m_suffix; }
    void setPaddingOption(int32_t v) { m_paddingOption = v; }
    int32_t getPaddingOption() const { return m_paddingOption; }
    void setNumberSystem(int32_t v) { m_numberSystem = v; }
    int32_t getNumberSystem() const { return m_numberSystem; }
    void setUpdateStart(bool v) { m_updateStart = v; }
    bool getUpdateStart() const { return m_updateStart; }
    void setSerializeOn(int32_t v) { m_serializeOn = v; }
    int32_t getSerializeOn() const { return m_serializeOn; }

    int32_t getFieldType() const override { return 2; }
    // The formatted term of the context's position; empty (and reported)
    // when no term can be computed.
    QString getFieldValue(clsDrawContext& context) override;
    bool isSerialized() const override { return true; }
    bool isPropertyEditable(int32_t id) const override { return id == 10 && m_updateStart; }
    // Moves the start past the job when the field is set to (updateStart);
    // a job's serial-field visitor gets the field instead.
    bool afterJobPrinted(const clsDrawContext& job) override;
    // The start the design's file held the last time this field was read
    // from it or a print job reserved its numbers there; never written.
    // A start that still equals it was not changed by the user since, so a
    // job takes the file's start, which other stations may have moved on.
    const QString& getFileStart() const { return m_fileStart; }
    void setFileStart(const QString& start) { m_fileStart = start; }
    // Moved on by print jobs: those set to update the start, unless they
    // number copies of a record.
    bool movesPastJobs() const { return m_updateStart && m_serializeOn != 2; }
    // True at the first position of each group of SerializeEvery positions.
    bool needsUpdate(clsDrawContext& context) const override;

private:
    QString pad(const QString& term) const;

    QString m_min = QStringLiteral("1");
    QString m_max = QStringLiteral("1000000");
    QString m_start = QStringLiteral("1");
    int32_t m_step = 1;
    int32_t m_fixedLength = 7;
    int32_t m_serializeEvery = 1;
    int32_t m_serializeOn = 0;
    int32_t m_countingDirection = 0;
    QString m_prefix;
    QString m_suffix;
    int32_t m_paddingOption = 2;
    int32_t m_numberSystem = 0;
    QString m_symbols = QStringLiteral("0123456789");
    bool m_updateStart = false;
    QString m_fileStart;
};
