#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects every message logged while it exists, then hands them on as before.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString category;
        QString text;
    };

    MessageCapture();
    ~MessageCapture();

    QList<Message> messages() const;
    // The texts of the messages whose text contains the part.
    QStringList matching(const QString &part) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
};
