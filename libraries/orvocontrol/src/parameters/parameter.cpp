/*
 * Ties a settings item to one entry of the client's data model, found by its reading id.
 * componentComplete() connects the item to the model and the client, takes over the value already
 * there and then asks for a fresh one. From then on, resets, inserted rows and changed data lead
 * to setValue(), where subclasses interpret the value, while a new reading id or a client becoming
 * ready leads to queryValue(). The property setters leave their change signals to a watcher.
 */
#include "parameter.h"

#include "dtsclient.h"
#include "protocol.h"
#include "rawdatamodel.h"

#include "modelhelper.h"

#include <QCoreApplication>
#include <QQmlInfo>

namespace OrvoControl {

using ValkornMobile::ModelHelper::watchPropertyChanges;

Parameter::Parameter(QObject *parent)
    : QObject{parent}
{}

Parameter::~Parameter() = default;

void Parameter::setTitle(const QString &title)
{
    // The watcher has to be made before the assignment and needs a name: it notifies at the end of
    // its scope, and an unnamed one would be gone before the member changes. The setters below
    // rely on the same order.
    const auto watcher = watchPropertyChanges(this, &Parameter::title, &Parameter::titleChanged);
    m_title = title;
}

void Parameter::setDescription(const QString &description)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::description, &Parameter::descriptionChanged);
    m_description = description;
}

void Parameter::setIconSource(const QUrl &iconSource)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::iconSource, &Parameter::iconSourceChanged);
    m_iconSource = iconSource;
}

void Parameter::setReadingId(int readingId)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::readingId, &Parameter::readingIdChanged);
    m_readingId = readingId;
}

void Parameter::setWritingId(int writingId)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::writingId, &Parameter::writingIdChanged);
    m_writingId = writingId;
}

QByteArray Parameter::idStr() const
{
    return Protocol::idStr(static_cast<Protocol::EntryId::Value>(m_readingId));
}

void Parameter::setAvailable(bool available)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::available, &Parameter::availableChanged);
    m_available = available;
}

// The shown value follows a new default only while the unit reported none; that is no
// change of the value the screens edit, so it is not announced as one.
void Parameter::setDefaultValue(const QVariant &value)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::defaultValue, &Parameter::defaultValueChanged);
    m_defaultValue = value;
}

void Parameter::setIsDefaultValue(bool isDefaultValue)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::isDefaultValue, &Parameter::isDefaultValueChanged);
    m_isDefaultValue = isDefaultValue;
}

void Parameter::setKnownValuesFromQml(const QVariantList &values)
{
    // An empty list passes without a warning. NumberParameter overrides this method to accept
    // names.
    if (!values.isEmpty())
        qmlWarning(this) << idStr().constData() << " Known values are only for number parameters";
}

QVariantList Parameter::knownValuesForQml() const
{
    const auto values = knownValues();
    QVariantList list;
    auto hasZero = false;
    auto hasText = false;
    for (const auto &known : values) {
        list.append(QVariant::fromValue(known));
        hasZero = hasZero || known.value() == QVariant{0};
        hasText = hasText || known.value().userType() == QMetaType::QString;
    }
    // A list naming 1 and 2 gets an entry for 0 in front, so that a setting not made yet has a
    // text. A list that names 0 itself or holds text values stays as it is, and an empty one stays
    // empty.
    if (!list.isEmpty() && !hasZero && !hasText) {
        const auto notConfigured = QCoreApplication::translate("OrvoControl::Parameter", "not configured");
        list.prepend(QVariant::fromValue(KnownValue{0, notConfigured}));
    }
    return list;
}

void Parameter::setRequiredRoles(int requiredRoles)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::requiredRoles, &Parameter::requiredRolesChanged);
    m_requiredRoles = requiredRoles;
}

void Parameter::setLastChange(Origin lastChange)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::lastChange, &Parameter::lastChangeChanged);
    // unscale() in the subclasses reads this to choose between the default marker and a plain
    // value, so it must be set before the edited value is converted.
    m_lastChange = lastChange;
}

void Parameter::setMinimumRevision(int minimumRevision)
{
    const auto watcher = watchPropertyChanges(this, &Parameter::minimumRevision, &Parameter::minimumRevisionChanged);
    m_minimumRevision = minimumRevision;
}

void Parameter::componentComplete()
{
    const auto client = DtsClient::get();
    const auto model = client->dataModel();
    // Unique connections keep a repeated call from handling each model signal twice.
    connect(model, &QAbstractItemModel::modelReset, this, &Parameter::notifyModelReset, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &Parameter::notifyRowsChanged, Qt::UniqueConnection);
    // Bound to the signal before the removal, because the handler reads the rows by index and they
    // are still there at that point.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &Parameter::notifyRowsChanged,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::dataChanged, this, &Parameter::notifyDataChanged, Qt::UniqueConnection);
    connect(this, &Parameter::readingIdChanged, this, &Parameter::queryValue);
    connect(client, &DtsClient::clientReady, this, &Parameter::queryValue);
    // What the model already holds is shown first, without waiting for the query that follows.
    notifyModelReset();
    queryValue();
}

void Parameter::notifyModelReset()
{
    // An id of 0 or below stands for no entry.
    if (m_readingId <= 0)
        return;
    const auto model = DtsClient::get()->dataModel();
    const auto index = model->indexOf(static_cast<Protocol::EntryId::Value>(m_readingId));
    // An entry the model lacks becomes an invalid value, which the number and option items ignore,
    // so they keep what they showed last.
    setValue(index.isValid() ? index.data(RawDataModel::ValueRole) : QVariant{});
}

void Parameter::notifyRowsChanged(const QModelIndex &parent, int first, int last)
{
    // Inserted or leaving rows come with no role list, and the empty one passes the role check as
    // if all roles had changed.
    emitNotificationsForRows(parent, first, last, {});
}

void Parameter::notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    emitNotificationsForRows(topLeft.parent(), topLeft.row(), bottomRight.row(), roles);
}

void Parameter::emitNotificationsForRows(const QModelIndex &parent, int first, int last, const QVector<int> &roles)
{
    // Qt also sends an empty role list when any role may have changed, so only a list that names
    // other roles alone is skipped.
    if (m_readingId <= 0 || (!roles.isEmpty() && !roles.contains(RawDataModel::ValueRole)))
        return;
    const auto model = DtsClient::get()->dataModel();
    for (auto row = first; row <= last; ++row) {
        const auto index = model->index(row, 0, parent);
        // A linear search through the affected rows that ends at the first one with this id; rows
        // of other entries leave the item untouched.
        if (index.data(RawDataModel::EntryIdRole).toInt() == m_readingId) {
            setValue(index.data(RawDataModel::ValueRole));
            return;
        }
    }
}

void Parameter::queryValue()
{
    const auto client = DtsClient::get();
    // Nothing is asked for an item without an entry or marked unavailable, nor before the client
    // takes queries and knows its diagnostics protocol. The clientReady connection gives a query
    // skipped too early another chance.
    if (m_readingId <= 0 || !m_available || !client->acceptsQueries()
        || client->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Unknown)
        return;
    // The high byte of the id names the message that carries the entry: 0x1205 asks for message
    // 0x12, as does every other id from 0x1200 to 0x12FF.
    client->queryCustom(static_cast<Protocol::MessageId::Value>(m_readingId >> 8));
}

} // namespace OrvoControl
