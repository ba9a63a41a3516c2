#include "messagecapture.h"

#include <QMutex>
#include <QStringList>

namespace {
QMutex s_mutex;
QList<MessageCapture::Message> s_messages;
QtMessageHandler s_previous = nullptr;
} // namespace

MessageCapture::MessageCapture()
{
    const QMutexLocker locker{&s_mutex};
    s_messages.clear();
    s_previous = qInstallMessageHandler(&MessageCapture::handle);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(s_previous);
}

QList<MessageCapture::Message> MessageCapture::messages() const
{
    const QMutexLocker locker{&s_mutex};
    return s_messages;
}

QStringList MessageCapture::matching(const QString &part) const
{
    QStringList texts;
    for (const auto &message : messages()) {
        if (message.text.contains(part))
            texts.append(message.text);
    }
    return texts;
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        const QMutexLocker locker{&s_mutex};
        s_messages.append({type, QString::fromLatin1(context.category), text});
    }
    if (s_previous)
        s_previous(type, context, text);
}
