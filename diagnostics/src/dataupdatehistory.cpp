/*
 * Records what happens while a device is connected and writes it as XML for a report. A device id
 * from the client starts a recording and an empty id stops it; signals of the models, the client
 * and the navigator pass through the append slots into one bounded list, in order of arrival
 * whatever their source. stop() leaves that list as it is, so serialize() can still write the last
 * connection until the next start() clears it.
 */
#include "dataupdatehistory.h"

#include "screenid.h"
#include "screennavigator.h"

#include "abstractwebservicerequest.h"
#include "dtclistmodel.h"
#include "rawdatamodel.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QXmlStreamWriter>

namespace Diagnostics {

namespace {

// The data update service logs under the same category name, so one switch covers both; the
// desktop's table turns it on.
Q_LOGGING_CATEGORY(lcDataUpdates, "valkorn.models.dataupdates")

template<class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// C++17 needs this guide to deduce the lambda types from the braces in serialize().
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A bare number is no XML name: an id without a name of its own keeps its number behind
// a prefix, so the report stays a document the service can read.
QString screenElementName(int screenId)
{
    // valueToKey() gives null for a value the enum does not list: such an id, say 9999, becomes
    // "Screen9999".
    if (const auto key = QMetaEnum::fromType<ScreenId::Value>().valueToKey(screenId))
        return QString::fromLatin1(key);
    return QStringLiteral("Screen") + QString::number(screenId);
}

} // namespace

DataUpdateHistory::DataUpdateHistory(QObject *parent)
    : QObject{parent}
{
    if (const auto client = OrvoControl::DtsClient::get())
        connect(client, &OrvoControl::DtsClient::deviceIdChanged, this, &DataUpdateHistory::followClient);
}

void DataUpdateHistory::followClient(const QString &deviceId)
{
    const auto client = OrvoControl::DtsClient::get();
    if (!client)
        return;
    if (deviceId.isEmpty())
        stop();
    else
        start(client->dataModel(), client->dtcList());
}

void DataUpdateHistory::start(OrvoControl::RawDataModel *dataModel, OrvoControl::DtcListModel *dtcList)
{
    if (!dataModel || !dtcList) {
        qCWarning(lcDataUpdates, "%s: missing model", Q_FUNC_INFO);
        return;
    }

    // Must come before the new pointers are stored: stop() finds the old models only through the
    // members.
    stop();
    m_dataModel = dataModel;
    m_dtcList = dtcList;
    m_changeList.clear();

    connect(dataModel, &OrvoControl::RawDataModel::entryChanged, this, &DataUpdateHistory::appendEntry, Qt::UniqueConnection);
    connect(dtcList, &OrvoControl::DtcListModel::modelReset, this, &DataUpdateHistory::appendDtc, Qt::UniqueConnection);

    // Client and navigator stay connected across connections: a second start must not
    // record every state and screen twice.
    if (m_followsClientAndNavigator)
        return;
    m_followsClientAndNavigator = true;
    if (const auto client = OrvoControl::DtsClient::get()) {
        connect(client, &OrvoControl::DtsClient::stateChanged, this,
                [this](OrvoControl::DtsClient::State state) { appendBluetoothState(state); });
    }
    if (const auto navigator = ScreenNavigator::get())
        connect(navigator, &ScreenNavigator::currentScreenChanged, this, &DataUpdateHistory::appendScreen);
}

void DataUpdateHistory::stop()
{
    // Cuts every connection from this one sender to the history. The QPointer is null once the
    // model is gone, so a stop after its destruction, or a second stop, does no harm.
    if (m_dataModel)
        disconnect(m_dataModel, nullptr, this, nullptr);
    if (m_dtcList)
        disconnect(m_dtcList, nullptr, this, nullptr);
}

void DataUpdateHistory::append(Element element)
{
    // Makes room first, so the size never passes the maximum: with 200 elements held, the next one
    // pushes out the oldest.
    if (m_changeList.size() >= m_maximumSize)
        m_changeList.pop_front();
    m_changeList.push_back(std::move(element));
}

void DataUpdateHistory::appendEntry(const OrvoControl::RawDataEntry &entry)
{
    if (OrvoControl::RawDataModel::isSkippedEntry(entry.entryId()))
        return;
    append(entry);
}

void DataUpdateHistory::appendDtc()
{
    if (!m_dtcList)
        return;
    // Each reset records the whole list, not the difference: five codes refreshed three times take
    // 15 places. A reset to an empty list leaves no element.
    for (const auto &entry : m_dtcList->entries())
        append(entry);
}

void DataUpdateHistory::appendBluetoothState(OrvoControl::DtsClient::State state)
{
    append(state);
}

void DataUpdateHistory::appendScreen(int currentScreen, int previousScreen, const QVariantMap &details)
{
    Q_UNUSED(previousScreen)
    append(ScreenVisit{currentScreen, details});
}

bool DataUpdateHistory::serialize(QXmlStreamWriter *writer) const
{
    auto result = true;
    writer->writeStartElement(QStringLiteral("dataUpdates"));
    for (const auto &element : m_changeList) {
        std::visit(Overloaded{
                           [writer, &result](const OrvoControl::RawDataEntry &entry) {
                               // The call stands before "&& result" so that an entry is still
                               // written after an earlier one failed; one failure makes the final
                               // result false.
                               result = OrvoControl::RawDataModel::serializeEntry(writer, entry) && result;
                           },
                           [writer, &result](const OrvoControl::DtcEntry &entry) {
                               result = OrvoControl::DtcListModel::serializeEntry(writer, entry) && result;
                           },
                           [writer](OrvoControl::DtsClient::State state) {
                               writer->writeTextElement(QStringLiteral("bluetoothState"),
                                                        QVariant::fromValue(state).toString());
                           },
                           [writer](const ScreenVisit &visit) {
                               // The outer element is the same for each visit; the inner one
                               // carries the screen's name and its details.
                               writer->writeStartElement(QStringLiteral("screen"));
                               OrvoControl::AbstractWebServiceRequest::writeElementFromVariant(
                                       writer, screenElementName(visit.screenId), visit.details);
                               writer->writeEndElement();
                           },
                   },
                   element);
    }
    writer->writeEndElement();
    return result;
}

} // namespace Diagnostics
