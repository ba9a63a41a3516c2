#pragma once

#include "browserinterface.h"

namespace ValkornCloud {

// The browser of this platform: pages open in the user's own browser (the desktop's
// handler of https addresses). The application cannot look into it, so it has no history,
// no title and no page-loaded notices of its own; visibility is only remembered.
class SystemBrowserInterface : public BrowserInterface
{
    Q_OBJECT

public:
    using BrowserInterface::BrowserInterface;

    bool canGoBack() const override { return false; }
    bool canGoForward() const override { return false; }
    QUrl location() const override { return m_location; }
    QString title() const override { return {}; }
    void goBack() override {}
    void goForward() override {}
    void navigate(const QUrl &url) override;
    void setVisible(bool visible) override { m_visible = visible; }
    bool isVisible() const override { return m_visible; }
    QWidget *widget() const override { return nullptr; }
    QWindow *window() const override { return nullptr; }

private:
    QUrl m_location;
    bool m_visible = false;
};

} // namespace ValkornCloud
