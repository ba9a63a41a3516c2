#include "toldwarnings.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include <mutex>

namespace ValkornMobile::ToldWarnings {

namespace {

struct Told
{
    std::mutex mutex;
    // Every text told of a subject since it last recovered: a failure told in one language
    // and then another, or two causes taking turns, are each told once.
    QHash<QString, QSet<QString>> toldBySubject;
};

Told &told()
{
    static Told instance;
    return instance;
}

} // namespace

bool isNews(const QString &subject, const QString &text)
{
    auto &memory = told();
    const std::lock_guard<std::mutex> lock{memory.mutex};
    auto &told = memory.toldBySubject[subject];
    if (told.contains(text))
        return false;
    told.insert(text);
    return true;
}

void tell(const QLoggingCategory &category, const QString &subject, const QString &text)
{
    if (isNews(subject, text))
        qCWarning(category, "%ls", qUtf16Printable(text));
    else
        qCDebug(category, "%ls", qUtf16Printable(text));
}

void forget(const QString &subject)
{
    auto &memory = told();
    const std::lock_guard<std::mutex> lock{memory.mutex};
    memory.toldBySubject.remove(subject);
}

} // namespace ValkornMobile::ToldWarnings
