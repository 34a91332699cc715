#pragma once
// A fill-in field: a variable field (kind 5) whose value the operator
// gives at print time, asked again every FillEvery records (SerializeOn
// 0), labels (1) or copies of a record (2). DataFormat 0 takes a text
// answer, 1 a picture (the prompted image's field). The stored value is
// the one read with the design ("?" for a new field); answers given with
// setFilledInValue are the field's value from then on but are never
// written into the design. The variable-field layer makes them; the
// objects that hold one (the prompted image) ask it through
// infFillInFieldMaker.
#include "objects/text/infVariableField.h"

#include <optional>

class infFillInField : public infVariableField {
public:
    virtual QString getFieldName() const = 0;
    virtual void setFieldName(const QString& name) = 0;
    // The answer given, else the stored value.
    virtual QVariant getFilledInValue() const = 0;
    virtual void setFilledInValue(const QVariant& value) = 0;
    // What the design stores as the value (never an answer).
    virtual QString getStoredValue() const = 0;
    // The answer given since the design was read, if any.
    virtual std::optional<QVariant> getAnswer() const = 0;
    virtual int32_t getFillEvery() const = 0;
    // Below 1 stores 1.
    virtual void setFillEvery(int32_t n) = 0;
    virtual int32_t getSerializeOn() const = 0;
    virtual void setSerializeOn(int32_t unit) = 0;
    virtual int32_t getDataFormat() const = 0;
    virtual void setDataFormat(int32_t format) = 0;
    // The one answer, whatever the position.
    virtual QVariant getResponse(int32_t sequencePosition) const = 0;
    // Copies the five settings (and any answer) of another fill-in field.
    virtual void assignFillIn(const infFillInField& other) = 0;
};

using FillInFieldPtr = std::shared_ptr<infFillInField>;

// Makes new fill-in fields with their defaults.
class infFillInFieldMaker {
public:
    static constexpr const char* serviceName = "infFillInFieldMaker";
    virtual ~infFillInFieldMaker() = default;
    virtual FillInFieldPtr makeFillInField() const = 0;
};
