/*
 * Takes over the desktop's http and https handling for its lifetime and loads what it is handed
 * through a network manager. open() records the address and either queues it for resume() or
 * passes it to load(), which calls itself for each redirect. A page without a redirect, the
 * redirect limit and a refusal by visiting all end in loadFinished(), so a loaded address gives
 * one signal however many redirects it takes.
 */
#include "headlessbrowser.h"

#include <QDesktopServices>
#include <QNetworkReply>

namespace {
constexpr int MaximumRedirects = 10;
}

HeadlessBrowser::HeadlessBrowser()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

HeadlessBrowser::~HeadlessBrowser()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void HeadlessBrowser::open(const QUrl &url)
{
    opened.append(url);
    if (m_held) {
        m_waiting.append(url);
        return;
    }
    load(url, 0);
}

void HeadlessBrowser::resume()
{
    m_held = false;
    for (const auto &url : std::exchange(m_waiting, {}))
        load(url, 0);
}

void HeadlessBrowser::load(const QUrl &url, int redirects)
{
    if (visiting && !visiting(url)) {
        ++finishedLoads;
        emit loadFinished();
        return;
    }
    visited.append(url);

    // Browsers answer "localhost" themselves instead of asking the resolver, which on a
    // bare machine without a hosts file knows no such name.
    auto target = url;
    if (target.host().compare(QLatin1String{"localhost"}, Qt::CaseInsensitive) == 0)
        target.setHost(QStringLiteral("127.0.0.1"));
    QNetworkRequest request{target};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const auto reply = m_manager.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, redirects] {
        reply->deleteLater();
        lastPage = reply->readAll();
        const auto target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // The opened address counts as 0, so ten redirects are followed; a further one ends the
        // load with that reply as lastPage.
        if (target.isValid() && redirects < MaximumRedirects) {
            load(reply->url().resolved(target), redirects + 1);
            return;
        }
        ++finishedLoads;
        emit loadFinished();
    });
}
