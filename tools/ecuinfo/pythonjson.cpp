/*
 * Turns a JSON object into indented ASCII text by appending to one byte array passed down through
 * the calls. appendValue() picks the writer by type, and the object and array writers call it
 * again for their members, one level deeper. The caller writes the indentation before a value, so
 * a container indents only its members and its closing bracket.
 */
#include "pythonjson.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace {

constexpr int IndentWidth = 4;

void appendValue(QByteArray &out, const QJsonValue &value, int level);

void appendString(QByteArray &out, const QString &text)
{
    out += '"';
    for (const QChar character : text) {
        const auto unit = character.unicode();
        switch (unit) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (unit >= 0x20 && unit <= 0x7E)
                out += char(unit);
            else
                out += "\\u" + QByteArray::number(unit, 16).rightJustified(4, '0');
        }
    }
    out += '"';
}

void appendNumber(QByteArray &out, double number)
{
    double whole = 0;
    // JSON numbers are held as doubles. Below 2^53 a whole one converts to qint64 exactly, so
    // 16711824 prints with all its digits and neither point nor exponent; other numbers get 17
    // significant digits, enough to read the same double back.
    if (std::modf(number, &whole) == 0.0 && std::fabs(number) < 9007199254740992.0)
        out += QByteArray::number(qint64(number));
    else
        out += QByteArray::number(number, 'g', 17);
}

void appendIndent(QByteArray &out, int level)
{
    out += QByteArray(level * IndentWidth, ' ');
}

void appendObject(QByteArray &out, const QJsonObject &object, int level)
{
    if (object.isEmpty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    // QJsonObject keeps its keys sorted.
    bool first = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The separator goes before each member but the first, so none trails the last.
        if (!first)
            out += ",\n";
        first = false;
        appendIndent(out, level + 1);
        appendString(out, it.key());
        out += ": ";
        appendValue(out, it.value(), level + 1);
    }
    out += '\n';
    appendIndent(out, level);
    out += '}';
}

void appendArray(QByteArray &out, const QJsonArray &array, int level)
{
    if (array.isEmpty()) {
        out += "[]";
        return;
    }
    out += "[\n";
    for (int i = 0; i < array.size(); ++i) {
        if (i > 0)
            out += ",\n";
        appendIndent(out, level + 1);
        appendValue(out, array.at(i), level + 1);
    }
    out += '\n';
    appendIndent(out, level);
    out += ']';
}

void appendValue(QByteArray &out, const QJsonValue &value, int level)
{
    switch (value.type()) {
    case QJsonValue::Object: appendObject(out, value.toObject(), level); break;
    case QJsonValue::Array: appendArray(out, value.toArray(), level); break;
    case QJsonValue::String: appendString(out, value.toString()); break;
    case QJsonValue::Double: appendNumber(out, value.toDouble()); break;
    case QJsonValue::Bool: out += value.toBool() ? "true" : "false"; break;
    default: out += "null"; break;
    }
}

} // namespace

QByteArray indentedJson(const QJsonObject &object)
{
    QByteArray out;
    appendObject(out, object, 0);
    return out;
}
