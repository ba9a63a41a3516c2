#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <functional>

// Plays the user's system browser: it takes every http and https address the program
// opens with the desktop's handler, loads it and follows the redirects like a browser,
// without a window. A test may hold the addresses back and load them later, or stop at an
// address that a browser would show (the identity platform's native-client page).
class HeadlessBrowser : public QObject
{
    Q_OBJECT

public:
    HeadlessBrowser();
    ~HeadlessBrowser() override;

    // Addresses opened while held are kept until resume().
    void hold() { m_held = true; }
    void resume();
    // Neither holds nor keeps addresses any longer.
    void reset()
    {
        m_held = false;
        m_waiting.clear();
    }

    // Called for every address before it is loaded; false stops there.
    std::function<bool(const QUrl &)> visiting;

    QList<QUrl> opened;  // addresses the program opened
    QList<QUrl> visited; // every address loaded, redirects included
    QByteArray lastPage;
    int finishedLoads = 0;

public slots:
    void open(const QUrl &url);

signals:
    void loadFinished();

private:
    void load(const QUrl &url, int redirects);

    QNetworkAccessManager m_manager;
    bool m_held = false;
    QList<QUrl> m_waiting;
};
