#!/usr/bin/env bash
# Prints the tests that were skipped, with the reasons they gave: from CTest's
# JUnit reports (ctest --output-junit) and from node's TAP output of the page
# tests. A skip is a test that checked nothing: under SKELMAR_CI only those
# whose reason is the platform itself remain.
# Usage: scripts/skipped.sh REPORT...   (a missing report is named, not fatal)
set -euo pipefail
exec python3 - "$@" <<'PY'
import os
import re
import sys
import xml.etree.ElementTree as ET

found = []
for path in sys.argv[1:]:
    where = os.path.relpath(path)
    if not os.path.exists(path):
        found.append((where, "(no report: the run did not get this far)", []))
        continue
    if path.endswith(".xml"):
        for case in ET.parse(path).getroot().iter("testcase"):
            if case.get("status") != "notrun" and case.find("skipped") is None:
                continue
            lines = (case.findtext("system-out") or "").splitlines()
            reasons = []
            for i, line in enumerate(lines):
                if re.search(r"SKIPPED:|^SKIP\b", line):
                    reasons.append(line.strip())
                elif line.endswith(": Skipped") and i + 1 < len(lines):
                    reasons.append(lines[i + 1].strip())  # GoogleTest's message
            found.append((where, case.get("name"), reasons))
    else:
        with open(path, encoding="utf-8", errors="replace") as tap:
            for line in tap:
                match = re.match(r"\s*ok \d+ - (.*?) # SKIP ?(.*)", line)
                if match:
                    found.append((where, match.group(1), [match.group(2).strip()]))

if not found:
    print("== no test skipped")
    sys.exit(0)
print("== skipped tests")
for where, name, reasons in found:
    print("  %s: %s" % (where, name))
    for reason in dict.fromkeys(reasons):
        print("      " + reason)
PY
