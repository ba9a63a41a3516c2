#!/usr/bin/python3
"""Writes one truck CAN decoder class from its table.

    generatecandecoder.py TABLE.json OUTDIR       writes <class in lower case>.h and .cpp
    generatecandecoder.py --check TABLE.json ...  only checks the tables

A table holds the interface's messages, its bus-detection identifiers and the signal
definitions of both lists (see iveco.json). Every decoder class comes from here, so the
tables stay the one place where a layout, a scaling or a text is written.

Beyond iveco.json: a message with a "multiplexer" (start, length and a printf warning with
one %d) decodes per frame only the signal whose "multiplex" equals the selector field and
warns of any other selector (man2020.json); a State with an "otherwise" text gives it for
every value without a text of its own instead of "<UNEXPECTED %1>" (man.json); "file" names
the generated files where the display name's underscore stays in them (volvorenault_v3.json).
"""

import json
import re
import sys
from fractions import Fraction

TYPES = ('State', 'Float', 'Integer')
ORIGINS = ('Oem', 'Valkorn')


class TableError(Exception):
    pass


def identifier(name):
    return re.sub(r'[^A-Za-z0-9_]', '_', name)


def factor_of(text):
    """The factor as (multiplier, divisor): '0.125', '÷ 1000', '× 2 ÷ 5', '1'."""
    match = re.fullmatch(r'(?:× (\d+) )?÷ (\d+)', text)
    if match:
        return int(match.group(1) or 1), int(match.group(2))
    value = Fraction(text)
    # A decimal factor whose reciprocal is whole (0.001) stays an exact division.
    if value.numerator == 1 and value.denominator not in (2, 4, 8, 16, 32, 64, 128, 256):
        return 1, value.denominator
    if value.denominator & (value.denominator - 1):
        raise TableError('factor %s is neither a power-of-two fraction nor a division' % text)
    return value, 1


def file_of(table):
    # A display name with an underscore keeps it in the file name, never in the class name.
    return table.get('file', table['className'].lower())


def load(path):
    with open(path, encoding='utf-8') as file:
        table = json.load(file)
    check(table, path)
    return table


def check(table, path):
    def fail(text):
        raise TableError('%s: %s' % (path, text))

    messages = table['messages']
    detection = table['busDetection']
    signals = table['signals']
    expected = table['expected']
    oem = [s for s in signals if s['model'] == 'oem']
    maker = [s for s in signals if s['model'] == 'maker']
    counts = {'messages': len(messages), 'busDetection': len(detection), 'oem': len(oem), 'maker': len(maker)}
    if counts != expected:
        fail('counts %s, expected %s' % (counts, expected))
    if len(oem) + len(maker) != len(signals):
        fail('a signal belongs to neither list')
    if signals != oem + maker:
        fail('the OEM list must come before the maker list')

    names = [identifier(m['name']) for m in messages]
    ids = [int(m['id'], 16) for m in messages]
    if len(set(names)) != len(names) or len(set(ids)) != len(ids):
        fail('message names or identifiers repeat')
    detection_ids = [int(d['id'], 16) for d in detection]
    if len(set(detection_ids)) != len(detection_ids) or len({d['name'] for d in detection}) != len(detection):
        fail('bus-detection identifiers repeat')
    for value in ids + detection_ids:
        if not 0 <= value < 1 << 29:
            fail('identifier 0x%X is not a 29-bit value' % value)
    origin = {identifier(m['name']): m['origin'] for m in messages}
    multiplexer = {identifier(m['name']): m['multiplexer'] for m in messages if 'multiplexer' in m}
    for m in messages:
        if m['origin'] not in ORIGINS:
            fail('message %s has origin %s' % (m['name'], m['origin']))
    for name, selector in multiplexer.items():
        if not (0 < selector['length'] <= 8 and 0 <= selector['start'] and selector['start'] + selector['length'] <= 64):
            fail('%s: the multiplexer field does not fit' % name)
        # The warning is a printf format with the selector as its only argument.
        if re.sub(r'%d', '', selector['warning'], count=1).count('%') or '%d' not in selector['warning']:
            fail('%s: the multiplexer warning takes one %%d and nothing else' % name)
        chosen = [s.get('multiplex') for s in signals if s['message'] == name]
        if None in chosen or len(set(chosen)) != len(chosen):
            fail('%s: every signal of a multiplexed message has its own multiplexer value' % name)
        if any(not 0 <= value < 1 << selector['length'] for value in chosen):
            fail('%s: a multiplexer value does not fit its field' % name)

    for list_ in (oem, maker):
        keys = [(names.index(s['message']) if s['message'] in names else -1, s['number']) for s in list_]
        if -1 in (k[0] for k in keys):
            fail('a signal names an unknown message')
        if keys != sorted(keys) or len(set(keys)) != len(keys):
            fail('a list is not ordered by message and signal number, or repeats a number')

    if not re.fullmatch(r'[A-Z][A-Za-z0-9]*CanMessageDecoder', table['className']):
        fail('class name %s' % table['className'])

    for s in signals:
        where = '%s %d (%s)' % (s['message'], s['number'], s['model'])
        if s['origin'] != origin[s['message']]:
            fail('%s: origin differs from its message' % where)
        if s['type'] not in TYPES:
            fail('%s: type %s' % (where, s['type']))
        if not (0 < s['length'] <= 32 and 0 <= s['start'] and s['start'] + s['length'] <= 64):
            fail('%s: field %d+%d does not fit' % (where, s['start'], s['length']))
        if 'multiplex' in s and s['message'] not in multiplexer:
            fail('%s: a multiplexer value in a message without a multiplexer' % where)
        if 'otherwise' in s and s['type'] != 'State':
            fail('%s: only a State has a text for the other values' % where)
        if s['type'] == 'State':
            if 'factor' in s or not s.get('states'):
                fail('%s: a State has texts and no scaling' % where)
            if any(int(raw) >= 1 << s['length'] for raw in s['states']):
                fail('%s: a state value does not fit the field' % where)
        else:
            if 'states' in s or 'factor' not in s or 'offset' not in s:
                fail('%s: a number has a factor and an offset and no texts' % where)
            if s['type'] == 'Integer' and s['factor'] != '1':
                fail('%s: an Integer has the factor 1' % where)
            factor_of(s['factor'])
        if s['cycle'] < 0 or (s['onRequest'] and s['cycle'] != 0):
            fail('%s: cycle' % where)

    # A number that both lists carry reads one field one way.
    by_key = {(s['message'], s['number']): s for s in oem}
    for s in maker:
        other = by_key.get((s['message'], s['number']))
        if other:
            for key in ('type', 'cycle', 'onRequest', 'start', 'length', 'factor', 'offset', 'states', 'otherwise',
                        'multiplex'):
                if other.get(key) != s.get(key):
                    fail('%s %d: %s differs between the lists' % (s['message'], s['number'], key))


def cpp_string(text):
    out = []
    for char in text:
        if char in '\\"':
            out.append('\\' + char)
        elif ord(char) < 0x20:
            out.append('\\x%02x' % ord(char))
        else:
            out.append(char)
    return '"' + ''.join(out) + '"'


def tr(text):
    return 'tr(%s)' % cpp_string(text)


def value_expression(s):
    mask = (1 << s['length']) - 1
    raw = '((word >> %d) & 0x%XULL)' % (s['start'], mask)
    if s['type'] == 'Integer':
        offset = s['offset']
        # Summed in 64 bits and wrapped to 32: a 32-bit field with an offset never overflows.
        if offset:
            return 'QVariant(static_cast<int>(static_cast<qint64>%s %s %d))' % (raw, '+' if offset > 0 else '-', abs(offset))
        return 'QVariant(static_cast<int>(%s))' % raw
    if s['type'] == 'Float':
        multiplier, divisor = factor_of(s['factor'])
        expression = 'static_cast<double>(%s)' % raw
        if s['offset']:
            expression = '(%s %s %d.0)' % (expression, '+' if s['offset'] > 0 else '-', abs(s['offset']))
        if multiplier != 1:
            if isinstance(multiplier, Fraction):
                expression = '%s * (%d.0 / %d.0)' % (expression, multiplier.numerator, multiplier.denominator)
            else:
                expression = '%s * %d.0' % (expression, multiplier)
        if divisor != 1:
            expression = '(%s) / %d.0' % (expression, divisor)
        return 'QVariant(static_cast<float>(%s))' % expression
    return 'QVariant(state_%s_%d(%s))' % (s['message'], s['number'], raw)


def generate(table):
    cls = table['className']
    display = table['displayName']
    messages = table['messages']
    signals = table['signals']
    names = [identifier(m['name']) for m in messages]
    category = 'lc' + cls
    detected = cls[:-len('CanMessageDecoder')]
    file_name = file_of(table)

    header = []
    w = header.append
    w('// Generated by generatecandecoder.py from %s; do not edit.' % table['source'])
    w('#pragma once')
    w('')
    w('#include "orvocontrol_global.h"')
    w('')
    w('#include "canmessagedecoder.h"')
    w('')
    w('#include <QMap>')
    w('')
    w('namespace OrvoControl {')
    w('')
    w('// The %s body-builder interface: its frames into signals, and its bus recognised by their' % display)
    w('// identifiers. A child of the CAN monitor service; GUI thread only.')
    w('class ORVOCONTROL_EXPORT %s : public CanMessageDecoder' % cls)
    w('{')
    w('    Q_OBJECT')
    w('')
    w('public:')
    w('    explicit %s(QObject *parent = nullptr);' % cls)
    w('    %s(const %s &) = delete;' % (cls, cls))
    w('    %s(%s &&) = delete;' % (cls, cls))
    w('    %s &operator=(const %s &) = delete;' % (cls, cls))
    w('    %s &operator=(%s &&) = delete;' % (cls, cls))
    w('')
    w('    QString name() const override;')
    w('    QString messageName(const OrvoControl::CanMessage &message) const override;')
    for getter, type_ in MODELS:
        w('    %s *%s() const override;' % (type_, getter))
    w('')
    w('public slots:')
    w('    void decodeMessage(const OrvoControl::CanMessage &message) override;')
    w('    void resetBusDetection() override;')
    w('    void resetModels() override;')
    w('')
    w('private:')
    w('    enum class CanId : int {')
    for m, n in zip(messages, names):
        w('        %s = %s,' % (n, m['id']))
    w('    };')
    w('    enum class BusDetectionCanId : int {')
    for d in table['busDetection']:
        w('        %s = %s,' % (d['name'], d['id']))
    w('    };')
    w('')
    w('    void populateModels();')
    w('    void handleBusDetection(const quint32 &messageId);')
    for n in names:
        w('    void decodeCanMessage_%s(const OrvoControl::CanMessage &message);' % n)
    w('')
    w('    static const QString m_name;')
    for getter, type_ in MODELS:
        w('    %s *const m_%s;' % (type_, getter))
    w('    bool m_busDetected = false;')
    w('    QMap<quint32, bool> m_busDetectionData;')
    w('};')
    w('')
    w('} // namespace OrvoControl')

    source = []
    w = source.append
    w('// Generated by generatecandecoder.py from %s; do not edit.' % table['source'])
    w('#include "%s.h"' % file_name)
    w('')
    w('#include <QLoggingCategory>')
    w('#include <QVector>')
    w('')
    w('#include <chrono>')
    w('')
    w('namespace OrvoControl {')
    w('')
    w('namespace {')
    w('Q_LOGGING_CATEGORY(%s, "valkorn.can.decoder.%s")' % (category, display.lower()))
    w('} // namespace')
    w('')
    w('const QString %s::m_name = QString::fromLatin1("%s");' % (cls, display))
    w('')
    w('%s::%s(QObject *parent)' % (cls, cls))
    w('    : CanMessageDecoder(parent)')
    for i, (getter, type_) in enumerate(MODELS):
        w('    , m_%s(new %s(this))' % (getter, type_))
    w('{')
    for d in table['busDetection']:
        w('    m_busDetectionData.insert(static_cast<quint32>(BusDetectionCanId::%s), false);' % d['name'])
    w('    m_valkornSentValkornInterpretedModel->setBaseModel(m_valkornInterpretedModel);')
    w('    m_oemSentValkornInterpretedModel->setBaseModel(m_valkornInterpretedModel);')
    w('    m_valkornSentOemInterpretedModel->setBaseModel(m_oemInterpretedModel);')
    w('    m_oemSentOemInterpretedModel->setBaseModel(m_oemInterpretedModel);')
    w('    m_valkornSentValkornInterpretedModel->setFilterOrigin(CanSignalOrigin::Valkorn);')
    w('    m_oemSentValkornInterpretedModel->setFilterOrigin(CanSignalOrigin::Oem);')
    w('    m_valkornSentOemInterpretedModel->setFilterOrigin(CanSignalOrigin::Valkorn);')
    w('    m_oemSentOemInterpretedModel->setFilterOrigin(CanSignalOrigin::Oem);')
    w('    populateModels();')
    w('}')
    w('')
    w('QString %s::name() const' % cls)
    w('{')
    w('    return m_name;')
    w('}')
    w('')
    w('QString %s::messageName(const OrvoControl::CanMessage &message) const' % cls)
    w('{')
    w('    switch (static_cast<CanId>(message.messageId)) {')
    for m, n in zip(messages, names):
        w('    case CanId::%s:' % n)
        w('        return QString::fromLatin1(%s);' % cpp_string('%s - %s' % (display, m['name'])))
    w('    }')
    w('    return QString();')
    w('}')
    w('')
    for getter, type_ in MODELS:
        w('%s *%s::%s() const' % (type_, cls, getter))
        w('{')
        w('    return m_%s;' % getter)
        w('}')
        w('')
    w('void %s::decodeMessage(const OrvoControl::CanMessage &message)' % cls)
    w('{')
    w('    handleBusDetection(message.messageId);')
    w('    switch (static_cast<CanId>(message.messageId)) {')
    for n in names:
        w('    case CanId::%s:' % n)
        w('        decodeCanMessage_%s(message);' % n)
        w('        return;')
    w('    }')
    w('}')
    w('')
    w('void %s::resetBusDetection()' % cls)
    w('{')
    w('    for (auto seen = m_busDetectionData.begin(); seen != m_busDetectionData.end(); ++seen)')
    w('        seen.value() = false;')
    w('    m_busDetected = false;')
    w('}')
    w('')
    w('void %s::resetModels()' % cls)
    w('{')
    w('    m_valkornInterpretedModel->clear();')
    w('    m_oemInterpretedModel->clear();')
    w('    populateModels();')
    w('}')
    w('')
    w('void %s::handleBusDetection(const quint32 &messageId)' % cls)
    w('{')
    w('    if (m_busDetected)')
    w('        return;')
    w('    const auto seen = m_busDetectionData.find(messageId);')
    w('    if (seen == m_busDetectionData.end())')
    w('        return;')
    w('    seen.value() = true;')
    w('    for (const bool value : qAsConst(m_busDetectionData)) {')
    w('        if (!value)')
    w('            return;')
    w('    }')
    w('    qCDebug(%s) << "Detected bus type: %s";' % (category, detected))
    w('    emit decoderIsResponsible(this);')
    w('    m_busDetected = true;')
    w('}')
    w('')
    w('void %s::populateModels()' % cls)
    w('{')
    w('    using std::chrono::milliseconds;')
    for model, member in (('oem', 'm_oemInterpretedModel'), ('maker', 'm_valkornInterpretedModel')):
        list_ = [s for s in signals if s['model'] == model]
        w('    {')
        w('        QVector<DecodedCanSignal> definitions;')
        w('        definitions.reserve(%d);' % len(list_))
        for s in list_:
            w('        definitions.append(DecodedCanSignal(')
            w('            CanSignalId(static_cast<quint32>(CanId::%s), %d, CanSignalOrigin::%s), %s, %s,'
              % (s['message'], s['number'], s['origin'], tr(s['name']), tr(s['acronym'])))
            w('            DecodedCanSignalType::%s, %s, milliseconds(%d), %s, %s));'
              % (s['type'], tr(s['unit']), s['cycle'], 'true' if s['onRequest'] else 'false', tr(s['notes'])))
        w('        %s->insertEntries(std::move(definitions));' % member)
        w('    }')
    w('}')

    for n in names:
        mine = [s for s in signals if s['message'] == n]
        numbers = sorted({s['number'] for s in mine})
        w('')
        w('void %s::decodeCanMessage_%s(const OrvoControl::CanMessage &message)' % (cls, n))
        w('{')
        if not mine:
            w('    Q_UNUSED(message)')
            w('}')
            continue
        w('    const quint64 word = message.toUInt64();')
        states = [s for s in mine if s['type'] == 'State']
        for s in states:
            w('    const auto state_%s_%d_%s = [](quint64 raw) {' % (n, s['number'], s['model']))
            w('        switch (raw) {')
            for raw, text in sorted(s['states'].items(), key=lambda item: int(item[0])):
                w('        case %s:' % raw)
                w('            return %s;' % tr(text))
            w('        }')
            if 'otherwise' in s:
                # A state derived from a field: every value without a text of its own gives one text.
                w('        return %s;' % tr(s['otherwise']))
            else:
                w('        return %s.arg(raw);' % tr('<UNEXPECTED %1>'))
            w('    };')
        def update(s, indent):
            member = 'm_oemInterpretedModel' if s['model'] == 'oem' else 'm_valkornInterpretedModel'
            value = value_expression(s)
            if s['type'] == 'State':
                value = value.replace('state_%s_%d(' % (n, s['number']), 'state_%s_%d_%s(' % (n, s['number'], s['model']))
            w('%s%s->updateValue(CanSignalId(static_cast<quint32>(CanId::%s), %d, CanSignalOrigin::%s), %s,'
              % (indent, member, n, s['number'], s['origin'], value))
            w('%s    message.timestamp);' % indent)

        by_number = [x for number in numbers for model in ('oem', 'maker')
                     for x in mine if x['number'] == number and x['model'] == model]
        for s in by_number:
            if 'multiplex' not in s:
                update(s, '    ')
        selector = next((m['multiplexer'] for m in messages if identifier(m['name']) == n and 'multiplexer' in m), None)
        if selector:
            # One frame carries the signal its selector names; the others keep their last values.
            w('    const quint64 selector = (word >> %d) & 0x%XULL;' % (selector['start'], (1 << selector['length']) - 1))
            w('    switch (selector) {')
            for s in sorted(by_number, key=lambda x: x['multiplex']):
                w('    case %d:' % s['multiplex'])
                update(s, '        ')
                w('        return;')
            w('    }')
            w('    qCWarning(%s, %s, static_cast<int>(selector));' % (category, cpp_string(selector['warning'])))
        w('}')
    w('')
    w('} // namespace OrvoControl')
    return '\n'.join(header) + '\n', '\n'.join(source) + '\n'


MODELS = (
    ('valkornInterpretedModel', 'DecodedCanSignalModel'),
    ('valkornSentValkornInterpretedModel', 'FilteredDecodedCanSignalModel'),
    ('oemSentValkornInterpretedModel', 'FilteredDecodedCanSignalModel'),
    ('oemInterpretedModel', 'DecodedCanSignalModel'),
    ('valkornSentOemInterpretedModel', 'FilteredDecodedCanSignalModel'),
    ('oemSentOemInterpretedModel', 'FilteredDecodedCanSignalModel'),
)


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as file:
            if file.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, 'w', encoding='utf-8') as file:
        file.write(text)


def main(arguments):
    try:
        if arguments[:1] == ['--check']:
            for path in arguments[1:]:
                load(path)
            return 0
        path, outdir = arguments
        table = load(path)
        table['source'] = path.rsplit('/', 1)[-1]
        if file_of(table) != table['source'][:-len('.json')] + 'canmessagedecoder':
            raise TableError('%s: the table of %s is named after it' % (path, table['className']))
        header, source = generate(table)
        base = '%s/%s' % (outdir, file_of(table))
        write_if_changed(base + '.h', header)
        write_if_changed(base + '.cpp', source)
        return 0
    except (TableError, KeyError, ValueError) as error:
        print('generatecandecoder: %s' % error, file=sys.stderr)
        return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
