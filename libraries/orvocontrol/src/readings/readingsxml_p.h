#pragma once

#include "entryid.h"

#include <QString>
#include <QVariant>

class QXmlStreamWriter;

namespace OrvoControl {

// The XML vocabulary of the readings: element names and the text form of every value
// type. Used by the raw-data model's writers; stateless apart from a table built once.
struct ReadingsXml
{
    // The entry's element name; null for an identifier that has none.
    static QString elementName(Protocol::EntryId::Value entryId);
    // The parameter's identifier as the web service knows it.
    static QString dataIdentifier(Protocol::EntryId::Value entryId);
    // Writes the content of an element holding the value; false when nothing was written.
    static bool writeValue(QXmlStreamWriter *writer, const QVariant &value);
};

} // namespace OrvoControl
