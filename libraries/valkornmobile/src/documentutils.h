#pragma once

#include "valkornmobile_global.h"

#include <QString>

class QTextDocument;
class QTextList;

namespace ValkornMobile {

// Rich text reduced to line breaks, lists, bold, italic, underline and links (http, https
// and mailto only), as one HTML string without XML declaration.
VALKORNMOBILE_EXPORT QString toSimpleHtml(const QString &html);
VALKORNMOBILE_EXPORT QString toSimpleHtml(const QTextDocument *document);

VALKORNMOBILE_EXPORT bool isOrderedList(QTextList *list);
VALKORNMOBILE_EXPORT bool isUnorderedList(QTextList *list);
VALKORNMOBILE_EXPORT bool isIndentList(QTextList *list);

// The text up to its first "|".
VALKORNMOBILE_EXPORT QString stripTags(const QString &text);

} // namespace ValkornMobile
