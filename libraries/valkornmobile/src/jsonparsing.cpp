#include "jsonparsing.h"

#include <QJsonArray>
#include <QSet>
#include <QString>

#include <vector>

namespace ValkornMobile {

namespace {

// One object or array that the text has opened and not yet closed.
struct Container
{
    bool isObject = false;
    // In an object: the next string is a member's name.
    bool expectsName = false;
    QSet<QString> names;
};

// The index of the quote that ends the string opening at `start`; the text's size when it
// does not end.
int stringEnd(const QByteArray &text, int start)
{
    int position = start + 1;
    while (position < text.size() && text.at(position) != '"')
        position += text.at(position) == '\\' ? 2 : 1;
    return qMin(position, int(text.size()));
}

// A member's name as the reader compares it, escapes decoded.
QString memberName(const QByteArray &quoted)
{
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    // A string alone in an array names no member, so Qt's reader decodes it safely.
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

// Where a string holds a raw control character, which JSON forbids and no writer of it
// puts there (a NUL in a name would travel on into every request that names it); -1 where
// none does.
int rawControlCharacter(const QByteArray &text, int start, int end)
{
    for (int position = start + 1; position < end; ++position) {
        if (static_cast<uchar>(text.at(position)) < 0x20)
            return position;
    }
    return -1;
}

// The offset of the first name that an object repeats, or of a raw control character in a
// string; -1 when there is none. Whatever is not well-formed is left to the reader, which
// refuses it.
int firstRefused(const QByteArray &text)
{
    std::vector<Container> open;
    for (int position = 0; position < text.size(); ++position) {
        switch (text.at(position)) {
        case '{':
            open.push_back({true, true, {}});
            break;
        case '[':
            open.push_back({});
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ',':
            if (!open.empty() && open.back().isObject)
                open.back().expectsName = true;
            break;
        case '"': {
            const int end = stringEnd(text, position);
            if (const int raw = rawControlCharacter(text, position, end); raw >= 0)
                return raw;
            if (end < text.size() && !open.empty() && open.back().expectsName) {
                auto &object = open.back();
                object.expectsName = false;
                const auto name = memberName(text.mid(position, end - position + 1));
                if (object.names.contains(name))
                    return position;
                object.names.insert(name);
            }
            position = end;
            break;
        }
        default:
            break;
        }
    }
    return -1;
}

} // namespace

QJsonDocument parseJson(const QByteArray &text, QJsonParseError *error)
{
    if (const int refused = firstRefused(text); refused >= 0) {
        if (error) {
            error->error = QJsonParseError::IllegalValue;
            error->offset = refused;
        }
        return {};
    }
    return QJsonDocument::fromJson(text, error);
}

} // namespace ValkornMobile
