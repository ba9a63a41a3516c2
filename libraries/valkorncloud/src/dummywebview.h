#pragma once

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace ValkornCloud {

// Stands in for QtWebView's WebView, which this system does not ship: QML written against
// a web view loads, and can tell from isDummyWebView that none is there.
class DummyWebView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool isDummyWebView READ isDummyWebView CONSTANT)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)

public:
    explicit DummyWebView(QQuickItem *parent = nullptr);

    bool isDummyWebView() const { return true; }
    QUrl url() const { return {}; }
    void setUrl(const QUrl &) {}

signals:
    void loadingChanged(const QVariant &request);
    void urlChanged(const QUrl &url);
};

} // namespace ValkornCloud
