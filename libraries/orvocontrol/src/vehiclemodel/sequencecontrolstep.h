#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl {

class Feature;

// One step of the sequences that prepare the working position or driving: a feature, and
// whether the step must not be skipped.
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT SequenceControlStep : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::Feature *feature READ feature WRITE setFeature NOTIFY featureChanged)
    Q_PROPERTY(bool isMandatory READ isMandatory WRITE setMandatory NOTIFY isMandatoryChanged)

public:
    explicit SequenceControlStep(QObject *parent = nullptr);

    Feature *feature() const { return m_feature; }
    void setFeature(Feature *feature);
    bool isMandatory() const { return m_isMandatory; }
    void setMandatory(bool isMandatory);

signals:
    void featureChanged(OrvoControl::Feature *feature);
    void isMandatoryChanged(bool isMandatory);

private:
    Feature *m_feature = nullptr;
    bool m_isMandatory = false;
};

} // namespace OrvoControl
