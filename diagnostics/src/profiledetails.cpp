/*
 * Looks the texts up by property name; a missing property yields an invalid QVariant, which
 * toString() turns into an empty text.
 */
#include "profiledetails.h"

#include "profileservice.h"

#include <QVariant>

namespace Diagnostics {

ProfileDetails ProfileDetails::of(const OrvoControl::ProfileService &profile)
{
    return {profile.property("customerName").toString(), profile.property("emailAddress").toString(),
            profile.property("phoneNumber").toString()};
}

} // namespace Diagnostics
