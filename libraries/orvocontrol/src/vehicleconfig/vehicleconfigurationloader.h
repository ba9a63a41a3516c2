/*
 * A new source address starts a load through the service, and its callback hands the model to
 * takeModel(), which schedules the old one for deletion and signals the change. Until then model()
 * still returns the previous model.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace OrvoControl {

class VehicleModel;

// Loads a structure file through the configuration-provider service and holds the model.
// GUI thread.
class ORVOCONTROL_EXPORT VehicleConfigurationLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::VehicleModel *model READ model NOTIFY modelChanged)
    Q_PROPERTY(QUrl sourceUrl READ sourceUrl WRITE setSourceUrl NOTIFY sourceUrlChanged)

public:
    explicit VehicleConfigurationLoader(QObject *parent = nullptr);
    ~VehicleConfigurationLoader() override;

    VehicleModel *model() const;
    QUrl sourceUrl() const { return m_sourceUrl; }
    void setSourceUrl(const QUrl &url);

signals:
    void modelChanged(OrvoControl::VehicleModel *model);
    void sourceUrlChanged(const QUrl &url);

private:
    void takeModel(VehicleModel *model);

    // Turns null by itself when the model is destroyed elsewhere; modelChanged does not follow
    // then.
    QPointer<VehicleModel> m_model;
    QUrl m_sourceUrl;
};

} // namespace OrvoControl
