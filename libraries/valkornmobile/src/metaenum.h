#pragma once

#include "valkornmobile_global.h"

#include <QByteArray>
#include <QFlags>
#include <QMetaEnum>
#include <QStringList>

#include <iterator>
#include <optional>

namespace ValkornMobile {

// The key text of a value, referring to the meta-object's own text; for a value without
// key the enumeration's name with the value in parentheses, such as "Value(300)".
VALKORNMOBILE_EXPORT QByteArray valueToText(int value, const QMetaEnum &metaEnum);
// The value of the first key, in declaration order, that equals the text.
VALKORNMOBILE_EXPORT std::optional<int> textToValue(const QMetaEnum &metaEnum, const QByteArray &text,
                                                   Qt::CaseSensitivity cs = Qt::CaseSensitive);
VALKORNMOBILE_EXPORT QMetaEnum metaEnumForTypeId(int typeId);

template<class E>
const char *valueToKey(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
}

template<class E>
QByteArray valueToText(E value)
{
    return valueToText(static_cast<int>(value), QMetaEnum::fromType<E>());
}

template<class E>
std::optional<E> textToValue(const QByteArray &text, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    if (const auto value = textToValue(QMetaEnum::fromType<E>(), text, cs))
        return static_cast<E>(*value);
    return {};
}

template<class E>
std::optional<E> textToValue(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    return textToValue<E>(text.toLatin1(), cs);
}

namespace Detail {
// Flags are registered either as a whole (Q_FLAG) or through their enumeration (Q_ENUM).
template<class F>
QMetaEnum metaEnumOfFlags()
{
    if constexpr (QtPrivate::IsQEnumHelper<F>::Value)
        return QMetaEnum::fromType<F>();
    else
        return QMetaEnum::fromType<typename F::enum_type>();
}
} // namespace Detail

template<class F>
F textToFlags(const QStringList &texts)
{
    using Enum = typename F::enum_type;
    const auto metaEnum = Detail::metaEnumOfFlags<F>();
    F flags;
    for (const auto &text : texts) {
        bool ok = false;
        const auto value = metaEnum.keyToValue(text.toLatin1().constData(), &ok);
        if (ok && value != 0)
            flags |= static_cast<Enum>(value);
    }
    return flags;
}

// The keys that make up the flags, in declaration order; a zero-valued key only for empty
// flags, a combined key only while all its bits are still left.
template<class F>
QStringList flagsToStrings(F flags)
{
    const auto metaEnum = Detail::metaEnumOfFlags<F>();
    auto rest = static_cast<unsigned int>(flags);
    QStringList keys;
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        const auto value = static_cast<unsigned int>(metaEnum.value(i));
        if ((value & ~rest) != 0 || (value == 0 && rest != 0))
            continue;
        rest &= ~value;
        keys.append(QString::fromLatin1(metaEnum.key(i)));
    }
    return keys;
}

template<class F>
QByteArray flagsToText(F flags)
{
    return Detail::metaEnumOfFlags<F>().valueToKeys(static_cast<int>(flags));
}

// Walks the keys of a registered enumeration in declaration order.
template<class T>
class MetaEnumIterator
{
public:
    class Entry
    {
    public:
        Entry() = default;
        Entry(const QMetaEnum &metaEnum, int index)
            : m_metaEnum{metaEnum}
            , m_index{index}
        {}

        const char *key() const { return m_metaEnum.key(m_index); }
        T value() const { return static_cast<T>(m_metaEnum.value(m_index)); }
        int index() const { return m_index; }
        const QMetaEnum &metaEnum() const { return m_metaEnum; }
        // An alias is a key whose value an earlier key already has.
        bool isAlias() const
        {
            for (int i = 0; i < m_index; ++i) {
                if (m_metaEnum.value(i) == m_metaEnum.value(m_index))
                    return true;
            }
            return false;
        }
        // The keys of the flags this key's value is made of.
        QByteArray fields() const { return m_metaEnum.valueToKeys(m_metaEnum.value(m_index)); }
        operator T() const { return value(); }

    private:
        friend class MetaEnumIterator;
        QMetaEnum m_metaEnum;
        int m_index = 0;
    };

    // Dereferencing yields a copy of the entry: the entry lives in the iterator, and a
    // reference to it would dangle wherever a temporary iterator is dereferenced, as
    // std::reverse_iterator does.
    class EntryPointer
    {
    public:
        explicit EntryPointer(const Entry &entry)
            : m_entry{entry}
        {}
        const Entry *operator->() const { return &m_entry; }

    private:
        Entry m_entry;
    };

    using iterator_concept = std::bidirectional_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using value_type = Entry;
    using difference_type = int;
    using pointer = EntryPointer;
    using reference = Entry;

    MetaEnumIterator() = default;
    MetaEnumIterator(const QMetaEnum &metaEnum, int index)
        : m_entry{metaEnum, index}
    {}

    reference operator*() const { return m_entry; }
    pointer operator->() const { return EntryPointer{m_entry}; }
    MetaEnumIterator &operator++() { ++m_entry.m_index; return *this; }
    MetaEnumIterator operator++(int) { auto old = *this; ++*this; return old; }
    MetaEnumIterator &operator--() { --m_entry.m_index; return *this; }
    MetaEnumIterator operator--(int) { auto old = *this; --*this; return old; }

    bool atEnd() const { return m_entry.index() >= m_entry.metaEnum().keyCount(); }

    friend bool operator==(const MetaEnumIterator &lhs, const MetaEnumIterator &rhs)
    {
        return qstrcmp(lhs.m_entry.metaEnum().scope(), rhs.m_entry.metaEnum().scope()) == 0
                && qstrcmp(lhs.m_entry.metaEnum().name(), rhs.m_entry.metaEnum().name()) == 0
                && lhs.m_entry.index() == rhs.m_entry.index();
    }
    friend bool operator!=(const MetaEnumIterator &lhs, const MetaEnumIterator &rhs) { return !(lhs == rhs); }

private:
    Entry m_entry;
};

template<class T>
using ForwardMetaEnumIterator = MetaEnumIterator<T>;

template<class T>
class TypeSafeMetaEnum : public QMetaEnum
{
public:
    using iterator = MetaEnumIterator<T>;
    using reverse_iterator = std::reverse_iterator<iterator>;

    TypeSafeMetaEnum()
        : QMetaEnum{QMetaEnum::fromType<T>()}
    {}

    iterator begin() const { return {*this, 0}; }
    iterator end() const { return {*this, keyCount()}; }
    reverse_iterator rbegin() const { return reverse_iterator{end()}; }
    reverse_iterator rend() const { return reverse_iterator{begin()}; }

    // The first key with the value, or end().
    iterator find(T value) const
    {
        for (auto it = begin(); it != end(); ++it) {
            if (it->value() == value)
                return it;
        }
        return end();
    }
};

// A range of declared enumeration values, walked in declaration order.
template<class T>
struct ValueRange
{
    constexpr ValueRange() = default;
    constexpr explicit ValueRange(T value)
        : first{value}
        , last{value}
    {}
    constexpr ValueRange(T first, T last)
        : first{first}
        , last{last}
    {}

    constexpr bool contains(T value) const { return first <= value && value <= last; }

    MetaEnumIterator<T> begin() const { return TypeSafeMetaEnum<T>{}.find(first); }
    MetaEnumIterator<T> end() const
    {
        auto it = TypeSafeMetaEnum<T>{}.find(last);
        return it.atEnd() ? it : ++it;
    }

    // The key texts of the range.
    QList<QByteArray> fields() const
    {
        QList<QByteArray> keys;
        for (auto it = begin(); it != end(); ++it)
            keys.append(it->key());
        return keys;
    }

    T first{};
    T last{};
};

template<auto FirstValue, decltype(FirstValue) LastValue, bool Inclusive = true>
struct StaticRange
{
    using value_type = decltype(FirstValue);

    static constexpr value_type first() { return FirstValue; }
    static constexpr value_type last() { return LastValue; }
    static constexpr int size()
    {
        return static_cast<int>(LastValue) - static_cast<int>(FirstValue) + (Inclusive ? 1 : 0);
    }
    static constexpr value_type value(int index) { return static_cast<value_type>(static_cast<int>(FirstValue) + index); }
    static constexpr bool contains(value_type value)
    {
        return FirstValue <= value && (Inclusive ? value <= LastValue : value < LastValue);
    }
};

} // namespace ValkornMobile
