#pragma once

#include <QObject>
#include <QUrl>

namespace Diagnostics {

// Hands a partner's web site and contact data to the desktop's handlers. The partner list
// comes from the web service, so a link opens only as what its action stands for: a web
// site as http or https, a call as tel, a mail as mailto; any other scheme (a local file, a
// script, another program's handler) is refused and logged.
// Created by QML in the GUI thread.
class PartnerLinks : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static bool openWebsite(const QUrl &url);
    Q_INVOKABLE static bool call(const QString &number);
    Q_INVOKABLE static bool sendEmail(const QString &address);
};

} // namespace Diagnostics
