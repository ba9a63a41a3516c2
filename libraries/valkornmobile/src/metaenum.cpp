/*
 * Translates between enumeration values and their key texts through Qt's meta-objects, and finds
 * the meta-enumeration behind a registered type id; the templates in the header rest on the first
 * two functions.
 */
#include "metaenum.h"

#include <QMetaType>

namespace ValkornMobile {

QByteArray valueToText(int value, const QMetaEnum &metaEnum)
{
    if (const auto key = metaEnum.valueToKey(value))
        return QByteArray::fromRawData(key, static_cast<int>(qstrlen(key)));
    return QByteArray{metaEnum.name()} + '(' + QByteArray::number(value) + ')';
}

std::optional<int> textToValue(const QMetaEnum &metaEnum, const QByteArray &text, Qt::CaseSensitivity cs)
{
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        const auto key = metaEnum.key(i);
        const auto equal = cs == Qt::CaseSensitive ? qstrcmp(key, text) == 0 : qstricmp(key, text.constData()) == 0;
        if (equal)
            return metaEnum.value(i);
    }
    return {};
}

QMetaEnum metaEnumForTypeId(int typeId)
{
    const QMetaType metaType{typeId};
    const auto metaObject = metaType.metaObject();
    if (!(metaType.flags() & QMetaType::IsEnumeration) || !metaObject)
        return {};

    // The type name is qualified while indexOfEnumerator expects the bare name, so
    // "Outer::Inner::Mode" is cut after its last colon to "Mode"; a name without a colon stays
    // whole.
    QByteArray name = QMetaType::typeName(typeId);
    if (const auto colon = name.lastIndexOf(':'); colon >= 0)
        name = name.mid(colon + 1);

    const auto index = metaObject->indexOfEnumerator(name.constData());
    return index < 0 ? QMetaEnum{} : metaObject->enumerator(index);
}

} // namespace ValkornMobile
