#pragma once

#include "localfile.h"
#include "valkornmobile_global.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <optional>

namespace ValkornMobile {

struct DamagedSettings
{
    QString fileName;
    // The damaged file, kept beside the new one.
    QString keptAs;
    // The keys read from its intact lines, which the new file holds.
    QStringList readableKeys;
};

// The application's settings file, checked before anything reads it. QSettings reads
// around bytes it never writes (random bytes, a cut line, zeros left by a crash) and, at its
// next write, keeps only what it understood: the rest would be lost without a word. Such a
// file is renamed to "<file>.unreadable-<UTC time>" and a new one is made of its intact lines;
// lines after a damaged stretch count only from the next section header on, since the
// damage may have taken the header they stood under. Logs in `category`; nothing when the
// file is whole or absent. Needs the application's names; GUI thread, before any service.
VALKORNMOBILE_EXPORT std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category);

// The same for a settings file of that path (an INI file as QSettings writes it).
VALKORNMOBILE_EXPORT std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category,
                                                                           const QString &fileName);

// The settings file among the files the program keeps.
VALKORNMOBILE_EXPORT const KeptFile &settingsKeptFile();

// Whether the settings file can be read and written where it is: None for a file that can,
// or is not there yet; else the cause (a folder, a file the user may not read or write, a
// read-only drive). Such a file is left as it is and told once in the window (with what
// follows: the program starts without the user's settings and can save none of them);
// settingsUsable() is false from then on for the run. Needs the application's names.
VALKORNMOBILE_EXPORT FileFault checkSettingsFile(const QLoggingCategory &category);
VALKORNMOBILE_EXPORT FileFault checkSettingsFile(const QLoggingCategory &category, const QString &fileName);
// False once checkSettingsFile found that the settings cannot be read: nothing the user
// chooses can be kept, and the program does not ask as on a first start.
VALKORNMOBILE_EXPORT bool settingsUsable();

} // namespace ValkornMobile
