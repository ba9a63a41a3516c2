/*
 * Maps a body type to its display text and to the identifiers of its parameter blocks. One
 * constant table holds a row per known type, and the three static methods read it through the same
 * linear lookup. A value without a row is no error: its text is its number, its list of blocks is
 * empty and its single block is Invalid. Nothing here changes at run time, so the methods depend
 * on no order of calls.
 */
#include "bodytype.h"

#include <QCoreApplication>

namespace OrvoControl::Protocol {

namespace {

// Has to match the context written out in each QT_TRANSLATE_NOOP below; with another one
// translate() finds no entry and returns the source text.
constexpr auto Context = "OrvoControl::Protocol::BodyType";

struct BodyTypeRow
{
    BodyType::Value bodyType;
    const char *text; // null: shown as its number
    // Slots left out of a row are zero-initialised, so Invalid has to be the zero value for the
    // filter in equipmentParameterIds to drop them.
    MessageId::Value applicationBlocks[2]; // Invalid: none
    MessageId::Value equipmentBlock;
};

constexpr BodyTypeRow BodyTypes[] = {
    {BodyType::NoBody, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "None"), {}, MessageId::Invalid},
    {BodyType::SKX7_10, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Skip Handler (SKX 7/10)"),
     {MessageId::ParameterGetApplicationSKX710}, MessageId::ParameterGetEquipmentSKX},
    {BodyType::SKX12_16, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Skip Handler (SKX 12/16)"),
     {MessageId::ParameterGetApplicationSKX_FL}, MessageId::ParameterGetEquipmentSKX},
    {BodyType::HLQ, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Hooklift (HLQ Series)"),
     {MessageId::ParameterGetApplicationHLQ, MessageId::ParameterGetApplicationHLW}, MessageId::ParameterGetEquipmentHLQ},
    {BodyType::HLW, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Hooklift (HLW Series)"),
     {MessageId::ParameterGetApplicationHLW}, MessageId::ParameterGetEquipmentHLQ},
    {BodyType::TWX, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Three-way Tipper (TWX)"),
     {MessageId::ParameterGetApplicationTWX}, MessageId::ParameterGetEquipmentTWX},
    {BodyType::CIV_RA, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Municipal Services"), {}, MessageId::Invalid},
    {BodyType::SKX12_16_Old, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Skip Handler (SKX 12/16, old)"),
     {MessageId::ParameterGetApplicationSKX}, MessageId::ParameterGetEquipmentSKX},
    {BodyType::PVQ_Old, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Asphalt Tipper (old)"), {}, MessageId::Invalid},
    {BodyType::DWQ_Old, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Rear Tipper (old)"), {}, MessageId::Invalid},
    {BodyType::TWX_VYQ, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Three-way Tipper Thermo (TWX)"),
     {MessageId::ParameterGetApplicationTWX}, MessageId::ParameterGetEquipmentTWX},
    {BodyType::TWX_ZNT, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Three-way Tipper ZNT (TWX)"),
     {MessageId::ParameterGetApplicationTWX}, MessageId::ParameterGetEquipmentTWX},
    {BodyType::BAVO, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Rear Tipper ZNT (BAVO)"),
     {MessageId::ParameterGetApplicationTWX}, MessageId::ParameterGetEquipmentTWX},
    {BodyType::SKX14_18, QT_TRANSLATE_NOOP("OrvoControl::Protocol::BodyType", "Skip Handler (SKX 14/18)"),
     {MessageId::ParameterGetApplicationSKX_FL}, MessageId::ParameterGetEquipmentSKX},
    {BodyType::TestApplication, nullptr, {}, MessageId::Invalid},
};

// The result points into the static table and stays valid; null means the value has no row.
const BodyTypeRow *findBodyType(BodyType::Value value)
{
    for (const auto &row : BodyTypes) {
        if (row.bodyType == value)
            return &row;
    }
    return nullptr;
}

} // namespace

QString BodyType::valueText(Value value)
{
    const auto row = findBodyType(value);
    // Two cases share the number: a value without a row, and TestApplication, whose row has a null
    // text and so shows as "99".
    if (!row || !row->text)
        return QString::number(value);
    return QCoreApplication::translate(Context, row->text);
}

QVector<MessageId::Value> BodyType::equipmentParameterIds(Value value)
{
    QVector<MessageId::Value> blocks;
    if (const auto row = findBodyType(value)) {
        // Keeps the table order: HLQ gives two blocks, HLW one and NoBody an empty list.
        for (const auto block : row->applicationBlocks) {
            if (block != MessageId::Invalid)
                blocks.append(block);
        }
    }
    return blocks;
}

MessageId::Value BodyType::applicationParameterId(Value value)
{
    // A row without such a block holds Invalid itself, so callers can't tell it from an unknown
    // value.
    if (const auto row = findBodyType(value))
        return row->equipmentBlock;
    return MessageId::Invalid;
}

} // namespace OrvoControl::Protocol
