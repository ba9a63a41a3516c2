#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects every message logged while it exists, then hands them on as before. Captures
// may nest; each sees what was logged during its own life.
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

    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QList<Message> messages() const;
    // The texts of the messages whose text contains the part.
    QStringList matching(const QString &part) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QList<Message> m_messages;
};
