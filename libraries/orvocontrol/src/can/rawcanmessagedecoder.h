#pragma once

#include "canmessagedecoder.h"

namespace OrvoControl {

// Stands for the plain frame view: decodes nothing and has no signal models. Not fed with
// frames. Threads: GUI thread, a child of the CAN monitor service.
class ORVOCONTROL_EXPORT RawCanMessageDecoder : public CanMessageDecoder
{
    Q_OBJECT

public:
    explicit RawCanMessageDecoder(QObject *parent = nullptr);

    QString name() const override;
    QString messageName(const OrvoControl::CanMessage &message) const override;
    DecodedCanSignalModel *valkornInterpretedModel() const override { return nullptr; }
    FilteredDecodedCanSignalModel *valkornSentValkornInterpretedModel() const override { return nullptr; }
    FilteredDecodedCanSignalModel *oemSentValkornInterpretedModel() const override { return nullptr; }
    DecodedCanSignalModel *oemInterpretedModel() const override { return nullptr; }
    FilteredDecodedCanSignalModel *valkornSentOemInterpretedModel() const override { return nullptr; }
    FilteredDecodedCanSignalModel *oemSentOemInterpretedModel() const override { return nullptr; }

public slots:
    void decodeMessage(const OrvoControl::CanMessage &message) override;
    void resetBusDetection() override;
    void resetModels() override;
};

} // namespace OrvoControl
