#pragma once

// Helpers shared by the features, functions and the vehicle model; not for other libraries.

#include "dtsclient.h"
#include "protocolenums.h"

#include "softassert.h"

#include <QList>
#include <QLoggingCategory>
#include <QUrl>

namespace OrvoControl::GuidedDiagnosis {

// The icon for the connected unit's generation, else the one for any generation.
inline QUrl effectiveIconSource(const QUrl &any, const QUrl &orvo2, const QUrl &orvo3)
{
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const auto protocol = client ? client->diagnosticsProtocol() : Protocol::DiagnosticsProtocol::Unknown;
    if (protocol == Protocol::DiagnosticsProtocol::Orvo2 && orvo2.isValid())
        return orvo2;
    if (protocol == Protocol::DiagnosticsProtocol::Orvo3 && orvo3.isValid())
        return orvo3;
    return any.isValid() ? any : QUrl{};
}

// Editing of the object lists for code: each returns whether the list changed.
template<class T>
bool insertItem(const QLoggingCategory &category, QList<T *> *list, T *newItem, T *behind)
{
    if (SOFT_ASSERT(category, newItem != nullptr))
        return false;
    const auto index = behind ? list->indexOf(behind) : -1;
    if (index < 0)
        list->append(newItem);
    else
        list->insert(index + 1, newItem);
    return true;
}

template<class T>
bool swapItems(const QLoggingCategory &category, QList<T *> *list, T *firstItem, T *secondItem)
{
    if (SOFT_ASSERT(category, firstItem != nullptr) || SOFT_ASSERT(category, secondItem != nullptr)
        || SOFT_ASSERT(category, firstItem != secondItem))
        return false;
    const auto firstIndex = list->indexOf(firstItem);
    const auto secondIndex = list->indexOf(secondItem);
    if (SOFT_ASSERT(category, firstIndex >= 0) || SOFT_ASSERT(category, secondIndex >= 0))
        return false;
    list->swapItemsAt(firstIndex, secondIndex);
    return true;
}

template<class T>
bool removeItem(const QLoggingCategory &category, QList<T *> *list, T *item)
{
    if (SOFT_ASSERT(category, item != nullptr))
        return false;
    return list->removeAll(item) > 0;
}

} // namespace OrvoControl::GuidedDiagnosis
