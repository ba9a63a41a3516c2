#!/usr/bin/python3
"""The cycle statistics of a decoded CAN signal worked out with Python's statistics module,
as an oracle written apart from the C++ code.

Reads {"times": [receive times in microseconds, not decreasing], "checkpoints": [indices]}
from stdin. After each receive time both windows take it; at each checkpoint index (after
that time) it prints the state of both windows. Output: a JSON list, one object per
checkpoint: {"full": window, "reduced": window}, each window
{"values", "minimum", "maximum", "average", "median"} in milliseconds.

A window keeps its receive times and the whole milliseconds between neighbours. After each
new time it forgets its oldest time while it holds at least three and more than its sample
count, and the span from the second-oldest time to the newest still exceeds its length.
Average and median stay 0 until it holds its sample count over at least its length; the
median of an even count is the upper middle value.
"""
import json
import math
import statistics
import sys

FULL = (200, 10000)
REDUCED = (100, 5000)


class Window:
    def __init__(self, samples, length_ms):
        self.samples = samples
        self.length_us = length_ms * 1000
        self.times = []
        self.values = []

    def add(self, time):
        if self.times:
            self.values.append(math.trunc((time - self.times[-1]) / 1000))
        self.times.append(time)
        while (len(self.times) >= 3 and len(self.times) > self.samples
               and self.times[-1] - self.times[1] > self.length_us):
            del self.times[0]
            del self.values[0]

    def report(self):
        ready = (len(self.times) >= self.samples and bool(self.times)
                 and self.times[-1] - self.times[0] >= self.length_us)
        values = list(self.values)
        return {
            "values": values,
            "minimum": min(values) if values else 0,
            "maximum": max(values) if values else 0,
            "average": math.trunc(statistics.mean(values)) if values and ready else 0,
            "median": statistics.median_high(values) if values and ready else 0,
        }


def main():
    request = json.load(sys.stdin)
    checkpoints = set(request["checkpoints"])
    full, reduced = Window(*FULL), Window(*REDUCED)
    out = []
    for index, time in enumerate(request["times"]):
        full.add(time)
        reduced.add(time)
        if index in checkpoints:
            out.append({"full": full.report(), "reduced": reduced.report()})
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main()
