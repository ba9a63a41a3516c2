/*
 * Builds the JSON body of a submission from nested lists of changed values. data() walks both list
 * levels, has encodedValue() turn each new value into bytes and parameterIdentifier() turn its
 * write entry into a number, and stores the bytes as base64 text.
 */
#include "submitparametersrequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace OrvoControl {

namespace {

constexpr int FirstBlockEntry = 0x101100;

// Writes the high byte first: 300 is 0x012C and becomes the bytes 01 2C.
QByteArray bigEndian16(qint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray SubmitParametersRequest::encodedValue(const QVariant &value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Bool:
        return bigEndian16(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Only the low 16 bits go out, so 40000 becomes 9C 40, and both 65535 and -1 become FF FF.
        return bigEndian16(static_cast<qint16>(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return bigEndian16(static_cast<qint16>(qRound64(value.toDouble())));
    case QMetaType::QString:
        return value.toString().toUtf8();
    default:
        return {};
    }
}

int SubmitParametersRequest::parameterIdentifier(int writeEntry)
{
    // The shift drops the lowest byte of a small entry: 0x050B00 becomes 0x050B. From 0x101100 on
    // the entry goes out unchanged.
    return writeEntry < FirstBlockEntry ? writeEntry >> 8 : writeEntry;
}

QByteArray SubmitParametersRequest::data() const
{
    QJsonArray values;
    for (const auto &list : m_parameters) {
        for (const auto &entry : list.toList()) {
            const auto request = entry.toMap();
            const auto value = request.value(QStringLiteral("newValue"));
            const auto bytes = encodedValue(value);
            // An empty text is a value; only a type without encoding is left out.
            if (bytes.isEmpty() && value.userType() != QMetaType::QString)
                continue;
            values.append(QJsonObject{
                    {QStringLiteral("parameterIdentifier"),
                     parameterIdentifier(request.value(QStringLiteral("writeEntry")).toInt())},
                    {QStringLiteral("data"), QString::fromLatin1(bytes.toBase64())}});
        }
    }
    const QJsonObject document{{QStringLiteral("equipmentId"), m_equipmentId}, {QStringLiteral("values"), values}};
    return QJsonDocument{document}.toJson(QJsonDocument::Indented);
}

} // namespace OrvoControl
