#pragma once

#include "dtcentry.h"
#include "dtsclient.h"
#include "rawdataentry.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <deque>
#include <variant>

class QXmlStreamWriter;

namespace OrvoControl {
class DtcListModel;
class RawDataModel;
} // namespace OrvoControl

namespace Diagnostics {

// What changed during one connection, newest last and bounded: changed readings, the
// trouble-code list after each refresh, the client's states and the screens the user
// entered. The diagnostics report carries it as "dataUpdates". Lives in the GUI thread,
// where all its sources signal.
class DataUpdateHistory : public QObject
{
    Q_OBJECT

public:
    struct ScreenVisit
    {
        int screenId = 0;
        QVariantMap details;
    };
    using Element = std::variant<OrvoControl::RawDataEntry, OrvoControl::DtcEntry, OrvoControl::DtsClient::State, ScreenVisit>;

    static constexpr std::size_t DefaultMaximumSize = 200;

    explicit DataUpdateHistory(QObject *parent = nullptr);

    // Begins recording a connection: the list starts empty.
    void start(OrvoControl::RawDataModel *dataModel, OrvoControl::DtcListModel *dtcList);
    // Detaches the two models; client states and screens go on being recorded.
    void stop();

    bool serialize(QXmlStreamWriter *writer) const;

    std::size_t size() const { return m_changeList.size(); }
    const std::deque<Element> &elements() const { return m_changeList; }

public slots:
    void appendEntry(const OrvoControl::RawDataEntry &entry);
    void appendDtc();
    void appendBluetoothState(OrvoControl::DtsClient::State state);
    void appendScreen(int currentScreen, int previousScreen, const QVariantMap &details);

private:
    void append(Element element);
    void followClient(const QString &deviceId);

    QPointer<OrvoControl::RawDataModel> m_dataModel;
    QPointer<OrvoControl::DtcListModel> m_dtcList;
    std::deque<Element> m_changeList;
    std::size_t m_maximumSize = DefaultMaximumSize;
    bool m_followsClientAndNavigator = false;
};

} // namespace Diagnostics
