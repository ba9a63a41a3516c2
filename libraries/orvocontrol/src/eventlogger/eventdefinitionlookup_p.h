#pragma once

#include "eventdatabase.h"
#include "eventloggerservice.h"

// The event models read definitions and categories when a role is read, from the one
// database the event-logger service owns.
namespace OrvoControl::EventLogger::Lookup {

inline const EventDatabase *database()
{
    const auto service = Service::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return service ? service->eventDatabase() : nullptr;
}

inline const EventDefinition *eventDefinition(quint16 eventId)
{
    const auto events = database();
    return events ? events->eventDefinition(eventId) : nullptr;
}

inline const EventCategory *eventCategory(quint16 categoryId)
{
    const auto events = database();
    return events ? events->eventCategory(categoryId) : nullptr;
}

} // namespace OrvoControl::EventLogger::Lookup
