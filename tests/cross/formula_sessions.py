#!/usr/bin/env python3
"""Writes formula-heavy sessions for the script driver: typed values stored on
every quantity tab, every Calculate button, units changed and results chained
into the next sum, a dump after each result. The same seed gives the same
text on every machine, so two builds of the driver can be compared on it.

Usage: formula_sessions.py SESSIONS SEED > FILE
"""
import random
import sys

TABS = {
    "Temperature": {
        "units": [["IDC_FAHRENHEIT", "IDC_CELSIUS", "IDC_KELVIN"]],
        "store": ["IDC_STORE_TEMPERATURE", "IDC_STORE_DEW_POINT", "IDC_STORE_HUMIDITY"],
        "recall": ["IDC_RECALL_TEMPERATURE", "IDC_RECALL_DEW_POINT", "IDC_RECALL_HUMIDITY"],
        "calc": ["IDC_CALC_HEAT_INDEX", "IDC_CALC_DEW_POINT", "IDC_CALC_HUMIDITY"],
    },
    "Wind": {
        "units": [["IDC_MPH", "IDC_KNOTS", "IDC_KMH", "IDC_MPS"],
                  ["IDC_FAHRENHEIT", "IDC_CELSIUS", "IDC_KELVIN"]],
        "store": ["IDC_STORE_WIND_SPEED", "IDC_STORE_TEMPERATURE"],
        "recall": ["IDC_RECALL_WIND_SPEED", "IDC_RECALL_TEMPERATURE"],
        "calc": ["IDC_CALC_WIND_CHILL"],
    },
    "Pressure": {
        "units": [["IDC_INHG", "IDC_MMHG", "IDC_MILLIBAR"], ["IDC_FEET", "IDC_METERS"]],
        "store": ["IDC_STORE_SEA_LEVEL", "IDC_STORE_OBSERVED", "IDC_STORE_ALTITUDE"],
        "recall": ["IDC_RECALL_SEA_LEVEL", "IDC_RECALL_OBSERVED", "IDC_RECALL_ALTITUDE"],
        "calc": ["IDC_CALC_SEA_LEVEL", "IDC_CALC_OBSERVED", "IDC_CALC_ALTITUDE"],
    },
    "Precipitation": {
        "units": [["IDC_INCHES", "IDC_CM", "IDC_MM"]],
        "store": [], "recall": [], "calc": [],
    },
}


def number(rng):
    """A typed value: a few digits, often a fraction, sometimes negative."""
    whole = str(rng.choice([rng.randint(0, 9), rng.randint(10, 120), rng.randint(100, 1100)]))
    text = whole
    if rng.random() < 0.6:
        text += "." + "".join(str(rng.randint(0, 9)) for _ in range(rng.randint(1, 4)))
    return text, rng.random() < 0.2


def session(rng, out):
    for _ in range(rng.randint(3, 6)):
        tab = rng.choice(list(TABS))
        page = TABS[tab]
        out.append(f"tab {tab}")
        for group in page["units"]:
            out.append(f"click {rng.choice(group)}")
        for store in page["store"]:
            text, negative = number(rng)
            out.append(f"type {text}")
            if negative:
                out.append("click IDC_SIGN")
            out.append(f"click {store}")
        for calc in rng.sample(page["calc"], len(page["calc"])):
            out.append(f"click {calc}")
            out.append("dump")
            # The result chained: the shown number in a sum, a unit changed
            # under it, or stored as the next input.
            step = rng.randint(0, 3)
            if step == 0:
                text, _ = number(rng)
                out.append(f"type {rng.choice('+-*/')}{text}=")
            elif step == 1 and page["units"]:
                out.append(f"click {rng.choice(rng.choice(page['units']))}")
            elif step == 2 and page["store"]:
                out.append(f"click {rng.choice(page['store'])}")
            else:
                out.append(f"click {rng.choice(page['recall'])}")
            out.append("dump")
        if page["units"]:
            # A typed value converted through every unit of its group.
            text, _ = number(rng)
            out.append("key VK_ESCAPE")
            out.append(f"type {text}")
            for unit in rng.choice(page["units"]):
                out.append(f"click {unit}")
                out.append("dump")


def main():
    sessions, seed = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    out = []
    for n in range(sessions):
        out.append(f"# session {n + 1}")
        out.append("key VK_ESCAPE")
        session(rng, out)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
