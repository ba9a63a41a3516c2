#pragma once

#include "orvocontrol_global.h"

#include "parameter.h"

namespace OrvoControl {

// An on/off setting. The unit marks an unusable state with FE and its default with FF in
// the low byte of the raw word.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT OptionParameter : public Parameter
{
    Q_OBJECT
    Q_PROPERTY(bool isUndefined READ isUndefined NOTIFY isUndefinedChanged)

public:
    explicit OptionParameter(QObject *parent = nullptr);
    ~OptionParameter() override;

    Type type() const override { return Option; }
    QString displayValue(const QVariant &value) const override;
    QVariant unscale(const QVariant &value) const override;
    void setValue(const QVariant &value) override;

    bool isUndefined() const { return m_isUndefined; }

signals:
    void isUndefinedChanged(bool undefined);

private:
    void setIsUndefined(bool isUndefined);

    bool m_isUndefined = true;
};

} // namespace OrvoControl
