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
    // The damaged file, kept beside the new one; empty where it could not be kept aside.
    QString keptAs;
    // Why the damaged file could not be kept aside and replaced (a full disk, a folder the
    // user may not write): it stays as it is, and the run reads the intact part from a copy
    // of its own and can save nothing. None where it was replaced.
    FileFault notReplaced = FileFault::None;
    // The keys read from its intact lines, which the run starts with.
    QStringList readableKeys;
    // The keys its lines name, damaged ones included where the key is still legible.
    QStringList namedKeys;
};

// The application's settings file, checked before anything reads it. QSettings reads
// around bytes it never writes (random bytes, a cut line, zeros left by a crash) and keeps the
// last of a key set twice (neither is kept here: which was meant cannot be told); at its
// next write, keeps only what it understood: the rest would be lost without a word. Such a
// file is renamed to "<file>.unreadable-<UTC time>" and a new one is made of its intact lines;
// lines after a damaged stretch count only from the next section header on, since the
// damage may have taken the header they stood under. Where the file cannot be kept aside or
// the new one cannot be written, the damaged file is left as it is and the run uses its
// intact lines from a copy of its own (settingsUsable() is false). A file over the bound is
// not read here. Logs in `category`; nothing when the file is whole or absent. Needs the
// application's names; GUI thread, before any service.
VALKORNMOBILE_EXPORT std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category);

// The same for a settings file of that path (an INI file as QSettings writes it).
VALKORNMOBILE_EXPORT std::optional<DamagedSettings> recoverDamagedSettings(const QLoggingCategory &category,
                                                                           const QString &fileName);

// The settings file among the files the program keeps.
VALKORNMOBILE_EXPORT const KeptFile &settingsKeptFile();

// Whether the settings file can be read where it is: None for a file that can, or is not
// there yet; else the cause (a folder, a file over the size bound, a file the user may not
// read). Such a file is left as it is, unread, and told once in the window (with what
// follows: the program starts without the user's settings and can save none of them). One
// that can be read but not written (a read-only drive, a file or folder the user may not
// write) is read: None, and the notice says that no choice can be saved. Either way
// settingsUsable() is false from then on for the run. Needs the application's names.
VALKORNMOBILE_EXPORT FileFault checkSettingsFile(const QLoggingCategory &category);
VALKORNMOBILE_EXPORT FileFault checkSettingsFile(const QLoggingCategory &category, const QString &fileName);
// False once the settings file was found unreadable, or damaged and not replaceable: the run
// reads and writes a copy of its own, nothing the user chooses can be kept, and the program
// does not ask as on a first start.
VALKORNMOBILE_EXPORT bool settingsUsable();
// Why the settings cannot be saved in this run; None while they can.
VALKORNMOBILE_EXPORT FileFault settingsUnsavedCause();
// The user's settings file, wherever the run's own copy lies.
VALKORNMOBILE_EXPORT QString settingsFileName();

} // namespace ValkornMobile
