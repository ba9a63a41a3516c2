#pragma once

#include "valkornmobile_global.h"

#include <QString>

class QLoggingCategory;

namespace ValkornMobile::ToldWarnings {

// A warning that repeats without news (the same unreachable server at every retry, for
// every target, after every change of language) says nothing the first did not and buries
// the others in the log. Each subject's warning is told once: the callers log a repeat at
// the debug level, and warn again only of something else, or once the subject has
// recovered.
// Subjects are the callers' own names ("update check at 127.0.0.1:9"). Any thread.

// Whether `text` is news about `subject`: not told of it since it last recovered. It counts
// as told from now on.
VALKORNMOBILE_EXPORT bool isNews(const QString &subject, const QString &text);
// `text` as a warning in `category` where it is news about `subject`, else as a debug line.
VALKORNMOBILE_EXPORT void tell(const QLoggingCategory &category, const QString &subject, const QString &text);
// The subject's trouble has gone: its next warning is news again.
VALKORNMOBILE_EXPORT void forget(const QString &subject);

} // namespace ValkornMobile::ToldWarnings
