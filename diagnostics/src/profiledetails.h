#pragma once

#include <QString>

namespace OrvoControl {
class ProfileService;
} // namespace OrvoControl

namespace Diagnostics {

// The user's contact details that the reports carry. The profile service publishes them
// as the properties "customerName", "emailAddress" and "phoneNumber"; a profile without
// them gives empty texts, which the requests accept.
struct ProfileDetails
{
    QString customerName;
    QString emailAddress;
    QString phoneNumber;

    static ProfileDetails of(const OrvoControl::ProfileService &profile);
};

} // namespace Diagnostics
