#!/usr/bin/python3
"""Independent decoding of the truck CAN decoder tables, with Debian's canmatrix.

    candecoderoracle.py decode TABLE.json FRAMES SEED
        Writes the table as a DBC database, has canmatrix load it and decode FRAMES random
        payloads of every message; prints one JSON object with the frames and the values
        that each definition must show.
    candecoderoracle.py j1939 TABLE.json ...
        Compares every corrected standard parameter of the tables with canmatrix's J1939
        database (position and length) and with the published resolution and offset below.

Exits with 77 when canmatrix is not installed, so that the calling test skips.
"""

import json
import os
import random
import re
import sys
import tempfile
from fractions import Fraction

try:
    import canmatrix
    import canmatrix.formats
except ImportError:
    print('python3-canmatrix is not installed', file=sys.stderr)
    sys.exit(77)

# Resolution and offset of the standard parameters that the tables correct, as SAE J1939-71
# (Vehicle Application Layer) defines them; the DBC of canmatrix carries only 1 and 0 there.
PUBLISHED = {
    84: (Fraction(1, 256), 0),      # Wheel-Based Vehicle Speed, km/h
    512: (Fraction(1), -125),       # Driver's Demand Engine - Percent Torque, %
    513: (Fraction(1), -125),       # Actual Engine - Percent Torque, %
    524: (Fraction(1), -125),       # Transmission Selected Gear
    526: (Fraction(1, 1000), 0),    # Transmission Actual Gear Ratio
    582: (Fraction(1, 2), 0),       # Axle Weight, kg
    898: (Fraction(1, 8), 0),       # Engine Requested Speed/Speed Limit, rpm
    1620: (Fraction(1), 0),         # Tachograph performance (2-bit state)
    1621: (Fraction(1), 0),         # Handling information (2-bit state)
    1622: (Fraction(1), 0),         # System event (2-bit state)
    1623: (Fraction(1, 8), 0),      # Tachograph output shaft speed, rpm
    1721: (Fraction(1, 10), -3200),  # Relative Level Front Axle Left, mm
    1722: (Fraction(1, 10), -3200),  # Relative Level Front Axle Right, mm
    1723: (Fraction(1, 10), -3200),  # Relative Level Rear Axle Right, mm
    1724: (Fraction(1, 10), -3200),  # Relative Level Rear Axle Left, mm
    2432: (Fraction(1), -125),      # Engine Demand - Percent Torque, %
}


def factor(text):
    match = re.fullmatch(r'(?:× (\d+) )?÷ (\d+)', text)
    if match:
        return Fraction(int(match.group(1) or 1), int(match.group(2)))
    return Fraction(text)


def identifier(name):
    return re.sub(r'[^A-Za-z0-9_]', '_', name)


def dbc_text(table):
    lines = ['VERSION ""', '', 'NS_ :', '', 'BS_:', '', 'BU_: Truck', '']
    values = []
    messages = {identifier(m['name']): int(m['id'], 16) for m in table['messages']}
    selectors = {identifier(m['name']): m['multiplexer'] for m in table['messages'] if 'multiplexer' in m}
    for name, can_id in messages.items():
        lines.append('BO_ %d %s: 8 Truck' % (can_id | 0x80000000, name))
        if name in selectors:
            lines.append(' SG_ Selector M : %d|%d@1+ (1,0) [0|0] "" Truck'
                         % (selectors[name]['start'], selectors[name]['length']))
        for s in table['signals']:
            if s['message'] != name:
                continue
            signal = 'S%d_%s' % (s['number'], s['model'])
            if 'multiplex' in s:
                signal += ' m%d' % s['multiplex']
            if s['type'] == 'State':
                scale, offset = Fraction(1), Fraction(0)
            else:
                scale = factor(s['factor'])
                offset = s['offset'] * scale
            lines.append(' SG_ %s : %d|%d@1+ (%s,%s) [0|0] "" Truck'
                         % (signal, s['start'], s['length'], decimal(scale), decimal(offset)))
            if s['type'] == 'State':
                pairs = ' '.join('%s "%s"' % (raw, text.replace('"', '\\"')) for raw, text in s['states'].items())
                values.append('VAL_ %d %s %s ;' % (can_id | 0x80000000, signal.split()[0], pairs))
        lines.append('')
    return '\n'.join(lines + values) + '\n'


def decimal(value):
    # Every factor of the tables is a finite decimal.
    value = Fraction(value)
    digits = 0
    while (value * 10 ** digits).denominator != 1:
        digits += 1
        if digits > 12:
            raise ValueError('not a finite decimal: %s' % value)
    return format(float(value), '.%df' % digits) if digits else str(value.numerator)


def decode(table_path, count, seed):
    with open(table_path, encoding='utf-8') as file:
        table = json.load(file)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'truck.dbc')
        with open(path, 'w', encoding='utf-8') as file:
            file.write(dbc_text(table))
        # The DBC is written in UTF-8: state texts carry typographic quotes.
        database = canmatrix.formats.loadp_flat(path, dbcImportEncoding='utf-8')
    generator = random.Random(seed)
    frames = []
    for message in table['messages']:
        can_id = int(message['id'], 16)
        frame = database.frame_by_id(canmatrix.ArbitrationId(can_id, extended=True))
        for index in range(count):
            # Every bit random, then all ones and all zeros, so that the edges of each field show.
            payload = bytes(generator.getrandbits(8) for _ in range(8))
            if index == 0:
                payload = bytes(8)
            elif index == 1:
                payload = b'\xff' * 8
            decoded = frame.decode(bytearray(payload))
            values = []
            for s in table['signals']:
                if s['message'] != identifier(message['name']):
                    continue
                signal = decoded.get('S%d_%s' % (s['number'], s['model']))
                if signal is None:
                    # Another selector value: this signal keeps what it had.
                    continue
                if s['type'] == 'State':
                    if signal.named_value is not None and str(signal.raw_value) in s['states']:
                        value = signal.named_value
                    elif 'otherwise' in s:
                        value = s['otherwise']
                    else:
                        value = '<UNEXPECTED %d>' % signal.raw_value
                elif s['type'] == 'Integer':
                    # The decoders hand an Integer over as a 32-bit int.
                    value = (int(signal.phys_value) + 2 ** 31) % 2 ** 32 - 2 ** 31
                else:
                    value = float(signal.phys_value)
                values.append({'model': s['model'], 'number': s['number'], 'origin': s['origin'],
                               'type': s['type'], 'value': value})
            frames.append({'id': can_id, 'payload': payload.hex(), 'values': values})
    json.dump({'className': table['className'], 'frames': frames}, sys.stdout, ensure_ascii=False)


def j1939(paths):
    database_path = os.path.join(os.path.dirname(canmatrix.__file__), 'j1939.dbc')
    database = canmatrix.formats.loadp_flat(database_path)
    by_spn = {}
    for frame in database.frames:
        for signal in frame.signals:
            spn = signal.attributes.get('SPN')
            if spn is not None:
                by_spn.setdefault(int(spn), signal)
    faults = []
    checked = 0
    for path in paths:
        with open(path, encoding='utf-8') as file:
            table = json.load(file)
        for s in table['signals']:
            spn = s.get('spn')
            if spn is None:
                continue
            checked += 1
            where = '%s %s %d (SPN %d)' % (table['className'], s['message'], s['number'], spn)
            standard = by_spn.get(spn)
            if standard is None:
                faults.append('%s: not in the J1939 database' % where)
                continue
            if (standard.start_bit, standard.size) != (s['start'], s['length']):
                faults.append('%s: bits %d+%d, the standard has %d+%d'
                              % (where, s['start'], s['length'], standard.start_bit, standard.size))
            resolution, offset = PUBLISHED[spn]
            if factor(s['factor']) != resolution or s['offset'] * factor(s['factor']) != offset:
                faults.append('%s: factor %s offset %d, the standard has %s and %s'
                              % (where, s['factor'], s['offset'], resolution, offset))
    for fault in faults:
        print(fault)
    print('%d corrected parameters checked' % checked)
    return 1 if faults or not checked else 0


def main(arguments):
    if arguments[0] == 'decode':
        decode(arguments[1], int(arguments[2]), int(arguments[3]))
        return 0
    if arguments[0] == 'j1939':
        return j1939(arguments[1:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
