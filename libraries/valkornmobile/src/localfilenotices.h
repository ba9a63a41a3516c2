#pragma once

#include "service.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ValkornMobile {

// What the user must be told about the program's own files on this computer: a damaged
// file kept aside and started anew, a write that the disk refused. Each notice is posted
// once per process (by its key) and waits until the window has taken it. A notice keeps
// its text untranslated and is translated when asked for, so that it follows the language.
// The object lives in the GUI thread; post() may be called from any thread, also from
// within the message handler, and logs nothing itself.
class VALKORNMOBILE_EXPORT LocalFileNotices : public QObject, public Service<LocalFileNotices>
{
    Q_OBJECT
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY pendingChanged)
    // False when the settings file could not be read at the start: the window tells that
    // first, before it asks for what it would otherwise find there.
    Q_PROPERTY(bool settingsUsable READ settingsUsable NOTIFY pendingChanged)

public:
    struct Notice
    {
        // Posted once: a later notice with the same key is dropped.
        QString key;
        // The translation context and source text (QT_TRANSLATE_NOOP), with %1, %2 … for
        // the arguments and %n for the count.
        const char *context = nullptr;
        const char *sourceText = nullptr;
        QStringList arguments;
        int count = -1;
        // Source texts of the same context, translated with the notice and put one a line
        // in the place of the placeholder after the arguments.
        QList<const char *> items{};
        // Arguments translated with the notice, numbered after `arguments` and before the
        // items: a text of its own context, its %1 filled by `argument` where that is not null.
        struct Text
        {
            const char *context = nullptr;
            const char *sourceText = nullptr;
            QString argument;
        };
        QList<Text> texts{};
    };

    explicit LocalFileNotices(QObject *parent = nullptr);

    // False when a notice of that key was posted before.
    static bool post(const Notice &notice);

    int pendingCount() const;
    bool settingsUsable() const;
    // The ids of the notices not taken yet, oldest first; they count as taken from then on.
    Q_INVOKABLE QVariantList takePending();
    // The notice's text in the current language; empty for an unknown id.
    Q_INVOKABLE QString text(int id) const;
    // Every notice posted in this process, in the current language, oldest first.
    QStringList texts() const;

signals:
    void pendingChanged();
};

} // namespace ValkornMobile
