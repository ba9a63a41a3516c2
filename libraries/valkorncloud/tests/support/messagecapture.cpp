/*
 * Puts one Qt message handler in place for all live captures: the first one installs it and the
 * last one to go restores the earlier handler. handle() adds each message to every capture in
 * s_captures; s_mutex guards that list and the captures' messages, because any thread may log.
 */
#include "messagecapture.h"

#include <QMutex>
#include <QStringList>

namespace {
QMutex s_mutex;
QList<MessageCapture *> s_captures;
QtMessageHandler s_previous = nullptr;
} // namespace

MessageCapture::MessageCapture()
{
    const QMutexLocker locker{&s_mutex};
    if (s_captures.isEmpty())
        s_previous = qInstallMessageHandler(&MessageCapture::handle);
    s_captures.append(this);
}

MessageCapture::~MessageCapture()
{
    const QMutexLocker locker{&s_mutex};
    s_captures.removeOne(this);
    if (s_captures.isEmpty())
        qInstallMessageHandler(s_previous);
}

QList<MessageCapture::Message> MessageCapture::messages() const
{
    const QMutexLocker locker{&s_mutex};
    return m_messages;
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
    // Copied out so that the earlier handler runs without s_mutex, which is not recursive: reading
    // a capture from that handler would otherwise deadlock.
    QtMessageHandler previous = nullptr;
    {
        const QMutexLocker locker{&s_mutex};
        for (const auto capture : std::as_const(s_captures))
            capture->m_messages.append({type, QString::fromLatin1(context.category), text});
        previous = s_previous;
    }
    if (previous)
        previous(type, context, text);
}
