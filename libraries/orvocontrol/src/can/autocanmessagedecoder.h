#pragma once

#include "canmessagedecoder.h"

namespace OrvoControl {

// Stands for whichever truck decoder recognised the bus: its getters forward to the CAN
// monitor service's detected decoder, and notifyModelChanges tells views to rebind. Not fed
// with frames. Threads: GUI thread, a child of the CAN monitor service.
class ORVOCONTROL_EXPORT AutoCanMessageDecoder : public CanMessageDecoder
{
    Q_OBJECT

public:
    explicit AutoCanMessageDecoder(QObject *parent = nullptr);

    QString name() const override;
    QString messageName(const OrvoControl::CanMessage &message) const override;
    DecodedCanSignalModel *valkornInterpretedModel() const override;
    FilteredDecodedCanSignalModel *valkornSentValkornInterpretedModel() const override;
    FilteredDecodedCanSignalModel *oemSentValkornInterpretedModel() const override;
    DecodedCanSignalModel *oemInterpretedModel() const override;
    FilteredDecodedCanSignalModel *valkornSentOemInterpretedModel() const override;
    FilteredDecodedCanSignalModel *oemSentOemInterpretedModel() const override;

public slots:
    void decodeMessage(const OrvoControl::CanMessage &message) override;
    void resetBusDetection() override;
    void resetModels() override;
    void notifyModelChanges(OrvoControl::CanMessageDecoder *decoder);
};

} // namespace OrvoControl
