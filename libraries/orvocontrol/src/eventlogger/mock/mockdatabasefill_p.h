#pragma once

#include "eventloggerservice.h"
#include "mockeventcategory.h"

#include <memory>

// Both mock models put declared categories and definitions into the service's database.
namespace OrvoControl::EventLogger::Test::Detail {

// True when the object was a category or a definition and has been offered to the database.
template<class Categories, class Definitions>
bool addToDatabase(QObject *object, Categories &categories, Definitions &definitions)
{
    const auto service = Service::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const auto database = service ? service->eventDatabase() : nullptr;
    if (const auto category = qobject_cast<MockEventCategory *>(object)) {
        if (database)
            database->addEventCategory(std::make_unique<EventCategory>(static_cast<const EventCategory &>(*category)));
        categories.append(category);
        return true;
    }
    if (const auto definition = qobject_cast<MockEventDefinition *>(object)) {
        if (database) {
            database->addEventDefinition(
                std::make_unique<EventDefinition>(static_cast<const EventDefinition &>(*definition)));
        }
        definitions.append(definition);
        return true;
    }
    return false;
}

} // namespace OrvoControl::EventLogger::Test::Detail
