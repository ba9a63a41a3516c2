/*
 * Keeps the notices of the process in one mutex-guarded store outside the QObject, which is only a
 * view on it. post() appends a notice and queues pendingChanged on the application's thread; a
 * receiver then takes ids with takePending() and has text() translate each one. An id is an index
 * into a list that only grows, so it stays valid for the life of the process. The mutex is not
 * recursive, so signals and translation come after its release.
 */
#include "localfilenotices.h"

#include "settingsfile.h"

#include <QCoreApplication>

#include <mutex>
#include <vector>

namespace ValkornMobile {

namespace {

// Kept apart from the object: notices come from any thread, also before the application
// object exists and while the message handler holds the log.
struct NoticeStore
{
    std::mutex mutex;
    std::vector<LocalFileNotices::Notice> notices;
    // Notices below this index were handed out by takePending(); it never exceeds notices.size(),
    // which keeps the subtraction in pendingCount() from wrapping.
    std::size_t taken = 0;
};

NoticeStore &store()
{
    // Never deleted, so a notice posted while static objects are being destroyed still finds the
    // store.
    static const auto notices = new NoticeStore;
    return *notices;
}

// %1 … %9 replaced in one pass: a path may itself hold a "%2".
QString translated(const LocalFileNotices::Notice &notice)
{
    const auto text = QCoreApplication::translate(notice.context, notice.sourceText, nullptr, notice.count);
    auto arguments = notice.arguments;
    for (const auto &argument : notice.texts) {
        const auto text = QCoreApplication::translate(argument.context, argument.sourceText);
        arguments.append(argument.argument.isNull() ? text : text.arg(argument.argument));
    }
    if (!notice.items.isEmpty()) {
        QString lines;
        for (const auto item : notice.items)
            lines += QStringLiteral("\n– ") + QCoreApplication::translate(notice.context, item);
        arguments.append(lines);
    }
    QString result;
    result.reserve(text.size());
    // With one argument, one text and some items, %1 is the argument, %2 the text and %3 the item
    // lines. A placeholder without a value stays as written, and "%12" is read as %1 followed by
    // "2".
    for (int i = 0; i < text.size(); ++i) {
        const auto next = i + 1 < text.size() ? text.at(i + 1) : QChar{};
        const auto index = next.digitValue() - 1;
        if (text.at(i) == QLatin1Char('%') && index >= 0 && index < arguments.size()) {
            result += arguments.at(index);
            ++i;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

void announce()
{
    // Before the application exists nothing is signalled, but the notice stays in the store and
    // pendingCount() includes it.
    const auto application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
            application,
            [] {
                if (const auto notices = LocalFileNotices::get(ServiceBase::IgnoreDestruction))
                    emit notices->pendingChanged();
            },
            Qt::QueuedConnection);
}

} // namespace

LocalFileNotices::LocalFileNotices(QObject *parent)
    : QObject{parent}
{}

bool LocalFileNotices::post(const Notice &notice)
{
    {
        auto &notices = store();
        const std::lock_guard<std::mutex> lock{notices.mutex};
        for (const auto &posted : notices.notices) {
            if (posted.key == notice.key)
                return false;
        }
        notices.notices.push_back(notice);
    }
    announce();
    return true;
}

int LocalFileNotices::pendingCount() const
{
    auto &notices = store();
    const std::lock_guard<std::mutex> lock{notices.mutex};
    return int(notices.notices.size() - notices.taken);
}

bool LocalFileNotices::settingsUsable() const
{
    // The qualified name reaches the free function; unqualified, the member would call itself
    // forever.
    return ValkornMobile::settingsUsable();
}

QVariantList LocalFileNotices::takePending()
{
    QVariantList ids;
    {
        auto &notices = store();
        const std::lock_guard<std::mutex> lock{notices.mutex};
        for (auto id = notices.taken; id < notices.notices.size(); ++id)
            ids.append(int(id));
        notices.taken = notices.notices.size();
    }
    // Emitted after the lock is released: a directly connected slot that reads pendingCount()
    // would otherwise deadlock.
    if (!ids.isEmpty())
        emit pendingChanged();
    return ids;
}

QString LocalFileNotices::text(int id) const
{
    auto &notices = store();
    std::unique_lock<std::mutex> lock{notices.mutex};
    if (id < 0 || std::size_t(id) >= notices.notices.size())
        return {};
    const auto notice = notices.notices.at(std::size_t(id));
    lock.unlock();
    return translated(notice);
}

QStringList LocalFileNotices::texts() const
{
    std::vector<Notice> posted;
    {
        auto &notices = store();
        const std::lock_guard<std::mutex> lock{notices.mutex};
        posted = notices.notices;
    }
    QStringList texts;
    for (const auto &notice : posted)
        texts.append(translated(notice));
    return texts;
}

} // namespace ValkornMobile
