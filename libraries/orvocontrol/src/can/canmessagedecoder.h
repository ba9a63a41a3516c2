#pragma once

#include "orvocontrol_global.h"

#include "canmessage.h"
#include "decodedcansignalmodel.h"
#include "filtereddecodedcansignalmodel.h"

#include <QObject>
#include <QString>

namespace OrvoControl {

// What every CAN decoder offers: frame names, its signals in a maker-interpreted and an
// OEM-interpreted model with their views by sending side, and the announcement that it
// recognises the bus. The decoders live in the GUI thread, as children of the CAN monitor
// service, and get their frames through connections in that thread.
class ORVOCONTROL_EXPORT CanMessageDecoder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(OrvoControl::DecodedCanSignalModel *valkornInterpretedModel READ valkornInterpretedModel NOTIFY
                   valkornInterpretedModelChanged)
    Q_PROPERTY(OrvoControl::FilteredDecodedCanSignalModel *valkornSentValkornInterpretedModel READ
                   valkornSentValkornInterpretedModel NOTIFY valkornSentValkornInterpretedModelChanged)
    Q_PROPERTY(OrvoControl::FilteredDecodedCanSignalModel *oemSentValkornInterpretedModel READ
                   oemSentValkornInterpretedModel NOTIFY oemSentValkornInterpretedModelChanged)
    Q_PROPERTY(OrvoControl::DecodedCanSignalModel *oemInterpretedModel READ oemInterpretedModel NOTIFY
                   oemInterpretedModelChanged)
    Q_PROPERTY(OrvoControl::FilteredDecodedCanSignalModel *valkornSentOemInterpretedModel READ
                   valkornSentOemInterpretedModel NOTIFY valkornSentOemInterpretedModelChanged)
    Q_PROPERTY(OrvoControl::FilteredDecodedCanSignalModel *oemSentOemInterpretedModel READ oemSentOemInterpretedModel
                   NOTIFY oemSentOemInterpretedModelChanged)

public:
    explicit CanMessageDecoder(QObject *parent = nullptr);
    ~CanMessageDecoder() override;

    virtual QString name() const = 0;
    // Empty for a frame the decoder does not know.
    virtual QString messageName(const OrvoControl::CanMessage &message) const = 0;
    virtual DecodedCanSignalModel *valkornInterpretedModel() const = 0;
    virtual FilteredDecodedCanSignalModel *valkornSentValkornInterpretedModel() const = 0;
    virtual FilteredDecodedCanSignalModel *oemSentValkornInterpretedModel() const = 0;
    virtual DecodedCanSignalModel *oemInterpretedModel() const = 0;
    virtual FilteredDecodedCanSignalModel *valkornSentOemInterpretedModel() const = 0;
    virtual FilteredDecodedCanSignalModel *oemSentOemInterpretedModel() const = 0;

public slots:
    // Bus detection first, then the frame's signals into the models, recognised bus or not.
    virtual void decodeMessage(const OrvoControl::CanMessage &message) = 0;
    // Lets the decoder recognise the bus, and announce it, once more.
    virtual void resetBusDetection() = 0;
    // Every signal starts over as Inactive with empty statistics.
    virtual void resetModels() = 0;

signals:
    // Once, on the frame that completes the decoder's set of bus-detection identifiers.
    void decoderIsResponsible(OrvoControl::CanMessageDecoder *decoder);
    void valkornInterpretedModelChanged(OrvoControl::DecodedCanSignalModel *valkornInterpretedModel);
    void valkornSentValkornInterpretedModelChanged(OrvoControl::FilteredDecodedCanSignalModel *model);
    void oemSentValkornInterpretedModelChanged(OrvoControl::FilteredDecodedCanSignalModel *model);
    void oemInterpretedModelChanged(OrvoControl::DecodedCanSignalModel *oemInterpretedModel);
    void valkornSentOemInterpretedModelChanged(OrvoControl::FilteredDecodedCanSignalModel *model);
    void oemSentOemInterpretedModelChanged(OrvoControl::FilteredDecodedCanSignalModel *model);
};

} // namespace OrvoControl
