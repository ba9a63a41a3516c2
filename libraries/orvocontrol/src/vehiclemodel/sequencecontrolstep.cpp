/*
 * Stores a step's feature and its mandatory flag; both setters ignore an unchanged value and
 * assign before they emit, so handlers read the new state.
 */
#include "sequencecontrolstep.h"

#include "feature.h"

namespace OrvoControl {

SequenceControlStep::SequenceControlStep(QObject *parent)
    : QObject{parent}
{}

void SequenceControlStep::setFeature(Feature *feature)
{
    if (feature == m_feature)
        return;
    m_feature = feature;
    emit featureChanged(m_feature);
}

void SequenceControlStep::setMandatory(bool isMandatory)
{
    if (isMandatory == m_isMandatory)
        return;
    m_isMandatory = isMandatory;
    emit isMandatoryChanged(m_isMandatory);
}

} // namespace OrvoControl
