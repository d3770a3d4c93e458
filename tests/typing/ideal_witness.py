#!/usr/bin/python3
"""zmcode --ideal held against a segmentation written apart from it, from Debian's table as
mb2txt prints it: the same text must come out at the fewest keys this script finds, every line
must be a real way of typing its item, and the last line must count what the script counts.
The 80 characters the table keeps in GBK's user area are left as written: no text here holds
them.
usage: ideal_witness.py ZMCODE ZHENGMA_TXT TEXT_FILE"""
import subprocess
import sys

zmcode, table_path, text_path = sys.argv[1:4]

candidates = {}
in_data = False
for line in open(table_path, encoding="utf-8").read().split("\n"):
    if not in_data:
        in_data = line == "[Data]"
        continue
    if not line or line.startswith("^"):
        continue
    code, item = line.split(" ", 1)
    places = candidates.setdefault(code, [])
    if item not in places:
        places.append(item)

# Keys of the cheapest code of each item: the code and a selection key for places 1 to 10, a
# four-letter code that is alone commits by itself.
cost = {}
ways = {}
for code, places in candidates.items():
    for place, item in enumerate(places[:10], 1):
        keys = 4 if len(code) == 4 and len(places) == 1 else len(code) + 1
        selection = "" if keys == len(code) else ("_" if place == 1 else str(place % 10))
        ways.setdefault(item, set()).add((code + selection, keys))
        cost[item] = min(cost.get(item, keys), keys)
longest = max(len(item) for item in cost)


def gb_row(ch):
    try:
        b = ch.encode("gb18030")
    except UnicodeEncodeError:
        return None
    return b[0] if len(b) == 2 else None


def one_key(ch):
    if ord(ch) < 128:
        return 0x20 < ord(ch) < 0x7F
    return gb_row(ch) in (0xA1, 0xA3) and ch != "\u3000"


def whitespace(ch):
    return ord(ch) <= 0x20 or ord(ch) == 0x7F or ch in "\u00A0\u3000"


raw = open(text_path, encoding="utf-8").read()
text = []
uncoded = 0
for ch in raw:
    if whitespace(ch):
        continue
    if one_key(ch) or ch in cost:
        text.append(ch)
    else:
        uncoded += 1
text = "".join(text)

n = len(text)
best = [0] * (n + 1)
for i in range(n - 1, -1, -1):
    options = [1 + best[i + 1]] if one_key(text[i]) else []
    for length in range(1, min(longest, n - i) + 1):
        keys = cost.get(text[i:i + length])
        if keys is not None:
            options.append(keys + best[i + length])
    best[i] = min(options)

out = subprocess.run([zmcode, "--ideal", text_path], capture_output=True, check=True,
                     encoding="utf-8").stdout.split("\n")
assert out[-1] == "", "the output does not end with a line break"
*items, last, _ = out
expected_last = f"{best[0]} keys, {n} characters, ideal code length {best[0] / n if n else 0:.4f}, {uncoded} uncoded"
assert last == expected_last, f"last line {last!r}, the witness counts {expected_last!r}"

typed = []
keys = 0
for line in items:
    item, code = line.split("\t")
    typed.append(item)
    if item in ways and any(c == code for c, _ in ways[item]):
        keys += next(k for c, k in ways[item] if c == code)
    elif len(item) == 1 and one_key(item):
        keys += 1
    else:
        raise AssertionError(f"{line!r} is no way of typing its item")
assert "".join(typed) == text, "the items do not spell the text"
assert keys == best[0], f"the lines add up to {keys} keys, the fewest are {best[0]}"
print(f"witness: {n} characters, {best[0]} keys, {uncoded} uncoded, {len(items)} items")
