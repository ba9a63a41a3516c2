/*
 * Replaces Qt's message handler for the lifetime of an object and puts the previous one back at
 * the end. A handler is a plain function without an object, so the messages go to a static list,
 * which each new recorder empties. Nothing is passed on to the previous handler meanwhile.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what is logged while it lives; one at a time, in the thread that logs.
class MessageRecorder
{
public:
    struct Message
    {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        int line;
        QByteArray function;
        QString text;
    };

    MessageRecorder()
        : m_previous{qInstallMessageHandler(record)}
    {
        recorded().clear();
    }
    ~MessageRecorder() { qInstallMessageHandler(m_previous); }

    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    const QList<Message> &messages() const { return recorded(); }

    QStringList texts() const
    {
        QStringList texts;
        for (const auto &message : recorded())
            texts.append(message.text);
        return texts;
    }

private:
    static QList<Message> &recorded()
    {
        static QList<Message> messages;
        return messages;
    }

    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The context's strings are copied into byte arrays, since its pointers need not outlive
        // this call.
        recorded().append({type, context.category, context.file, context.line, context.function, text});
    }

    QtMessageHandler m_previous;
};
