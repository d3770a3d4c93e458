#!/usr/bin/python3
"""Makes the root face DUDA (duda.ttf) from the faces the build machine has installed.

Every root glyph that 宋体 (AR PL UMing) does not draw is copied from the first listed face
that draws it, and every root shape that Unicode lacks is composed from parts of glyphs, as
data-src/root_face.txt describes one shape at a time. Run with Debian's python3 (fontforge).
"""

import argparse
import contextlib
import os
import sys

import fontforge
import psMat

SONG = "uming"  # the face the programs draw 宋体 with; DUDA holds only what it lacks
FIT_MARGIN = 6  # percent of the em kept free on each side of a part that is fitted
FIT_GROWTH = 1.3  # a fitted part grows at most this much, so that its strokes keep their weight


class SourceError(Exception):
    pass


@contextlib.contextmanager
def quiet_stderr():
    """FontForge tells about every table it skips in a face it opens; none of that matters."""
    sys.stderr.flush()
    saved = os.dup(2)
    with open(os.devnull, "w") as null:
        os.dup2(null.fileno(), 2)
    try:
        yield
    finally:
        os.dup2(saved, 2)
        os.close(saved)


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                yield number, line.split("\t")


def root_characters(src):
    """The characters the roots table and the root strokes list draw roots with."""
    chars = set()
    for name, fields in (("roots.txt", (0, 3)), ("root_strokes.txt", (0,))):
        for _, parts in read_lines(f"{src}/{name}"):
            for i in fields:
                if i < len(parts):
                    chars.update(parts[i])
    return chars


class Faces:
    def __init__(self):
        self.files = {}  # name -> (path, licence)
        self.order = []
        self.open = {}

    def add(self, name, path, licence):
        self.files[name] = (path, licence)
        self.order.append(name)

    def font(self, name):
        if name not in self.files:
            raise SourceError(f"no face named {name}")
        if name not in self.open:
            with quiet_stderr():
                self.open[name] = fontforge.open(self.files[name][0])
        return self.open[name]

    def draws(self, name, char):
        font = self.font(name)
        return ord(char) in font and not font[ord(char)].foreground.isEmpty()


def parse_region(words, where):
    """Four numbers x0 y0 x1 y1 in percent of the em square, x from the left, y from the top."""
    if len(words) != 4:
        raise SourceError(f"{where}: a region is four numbers x0 y0 x1 y1")
    x0, y0, x1, y1 = (float(w) for w in words)
    if not (x0 < x1 and y0 < y1):
        raise SourceError(f"{where}: a region runs from its top left to its bottom right")
    return x0, y0, x1, y1


class Composer:
    def __init__(self, faces, target):
        self.faces = faces
        self.target = target

    def to_units(self, x, y):
        em = self.target.em
        return x * em / 100.0, self.target.ascent - y * em / 100.0

    def rectangle(self, region):
        x0, y0, x1, y1 = region
        left, top = self.to_units(x0, y0)
        right, bottom = self.to_units(x1, y1)
        contour = fontforge.contour()
        contour.moveTo(left, bottom)
        contour.lineTo(left, top)
        contour.lineTo(right, top)
        contour.lineTo(right, bottom)
        contour.closed = True
        return contour

    def source_layer(self, face, char):
        font = self.faces.font(face)
        if ord(char) not in font:
            raise SourceError(f"{face} does not draw {char}")
        layer = font[ord(char)].foreground.dup()
        # Line the em squares up: faces differ in where their baseline sits.
        layer.transform(psMat.translate(0, self.target.ascent - font.ascent))
        layer.is_quadratic = False
        return layer

    def part(self, words, where):
        """FACE CHAR, then operations in order: keep, cut, erase, scale, move."""
        if len(words) < 2:
            raise SourceError(f"{where}: a part starts with a face and a character")
        face, char = words[0], words[1]
        if len(char) != 1:
            raise SourceError(f"{where}: {char} is not one character")
        layer = self.source_layer(face, char)
        i = 2
        while i < len(words):
            op = words[i]
            if op in ("keep", "cut", "erase"):
                region = parse_region(words[i + 1:i + 5], where)
                i += 5
                layer = self.apply_region(layer, op, region)
            elif op == "fit":
                i += 1
                if layer.isEmpty():
                    raise SourceError(f"{where}: nothing is left to fit")
                self.fit(layer, where)
            elif op in ("scale", "move"):
                if len(words[i + 1:i + 3]) != 2:
                    raise SourceError(f"{where}: {op} takes two numbers")
                a, b = (float(w) for w in words[i + 1:i + 3])
                i += 3
                if op == "scale":
                    # About the em square's top left, so that move places the result.
                    left, top = self.to_units(0, 0)
                    layer.transform(psMat.compose(
                        psMat.translate(-left, -top),
                        psMat.compose(psMat.scale(a / 100.0, b / 100.0),
                                      psMat.translate(left, top))))
                else:
                    em = self.target.em
                    layer.transform(psMat.translate(a * em / 100.0, -b * em / 100.0))
            else:
                raise SourceError(f"{where}: unknown operation {op}")
        if layer.isEmpty():
            raise SourceError(f"{where}: the part {face} {char} leaves nothing")
        return layer

    def fit(self, layer, where):
        """Centres the part in the em square, scaled evenly to fill it less a margin (a small part
        grows by FIT_GROWTH at most)."""
        x0, y0, x1, y1 = layer.boundingBox()
        em = self.target.em
        room = em * (100 - 2 * FIT_MARGIN) / 100.0
        factor = min(room / (x1 - x0), room / (y1 - y0), FIT_GROWTH)
        middle_y = self.target.ascent - em / 2.0
        layer.transform(psMat.compose(
            psMat.translate(-(x0 + x1) / 2.0, -(y0 + y1) / 2.0),
            psMat.compose(psMat.scale(factor), psMat.translate(em / 2.0, middle_y))))

    def apply_region(self, layer, op, region):
        x0, y0, x1, y1 = region
        if op == "keep":
            # Whole contours whose middle lies inside the region: strokes drawn apart.
            kept = fontforge.layer()
            left, top = self.to_units(x0, y0)
            right, bottom = self.to_units(x1, y1)
            for contour in layer:
                cx0, cy0, cx1, cy1 = contour.boundingBox()
                mx, my = (cx0 + cx1) / 2, (cy0 + cy1) / 2
                if left <= mx <= right and bottom <= my <= top:
                    kept += contour
            return kept
        if op == "cut":
            areas = [region]
        else:
            # What lies outside the region, as bands that do not overlap.
            areas = [r for r in ((-50, -50, 150, y0), (-50, y1, 150, 150), (-50, y0, x0, y1),
                                 (x1, y0, 150, y1)) if r[0] < r[2] and r[1] < r[3]]
        # FontForge keeps what two contours cover: the glyph, its overlaps removed and its
        # contours turned the usual way, and one of the areas.
        layer.removeOverlap()
        layer.correctDirection()
        for area in areas:
            layer += self.rectangle(area)
        layer.intersect()
        return layer

    def compose(self, recipe, where):
        whole = fontforge.layer()
        whole.is_quadratic = False
        parts = recipe.split(" + ")
        fit_whole = parts[-1].strip() == "fit"
        for text in parts[:-1] if fit_whole else parts:
            whole += self.part(text.split(), where)
        whole.removeOverlap()
        if fit_whole:
            self.fit(whole, where)
        return whole


def build(src, out):
    faces = Faces()
    shapes = []
    for number, parts in read_lines(f"{src}/root_face.txt"):
        where = f"{src}/root_face.txt:{number}"
        if parts[0] == "face":
            if len(parts) != 4:
                raise SourceError(f"{where}: face NAME PATH LICENCE")
            faces.add(parts[1], parts[2], parts[3])
        else:
            if len(parts) != 3:
                raise SourceError(f"{where}: code point, TAB, the shape, TAB, its parts")
            try:
                point = int(parts[0], 16)
            except ValueError:
                raise SourceError(f"{where}: {parts[0]} is not a hexadecimal code point")
            if not 0xE000 <= point <= 0xE765:
                raise SourceError(f"{where}: U+{point:04X} lies outside U+E000..U+E765")
            shapes.append((point, parts[1], parts[2], where))
    if SONG not in faces.files:
        raise SourceError(f"{src}/root_face.txt names no face {SONG}")

    target = fontforge.font()
    target.encoding = "UnicodeFull"
    song = faces.font(SONG)
    target.em = song.em
    target.ascent, target.descent = song.ascent, song.descent
    target.familyname = target.fontname = target.fullname = "DUDA"
    target.copyright = ("Outlines from AR PL UMing and BabelStone Han (Arphic Public License) "
                        "and HanaMin (Hanazono Font License); composed by the 青禾学苑 developers")
    composer = Composer(faces, target)

    def place(point, layer):
        glyph = target.createChar(point, f"u{point:04X}")
        glyph.foreground = layer
        glyph.width = target.em
        return glyph

    copied = {}
    missing = []
    for char in sorted(root_characters(src)):
        if ord(char) >= 0xE000 and ord(char) <= 0xF8FF:
            continue  # a composed shape, below
        if faces.draws(SONG, char):
            continue
        face = next((f for f in faces.order if f != SONG and faces.draws(f, char)), None)
        if face is None:
            missing.append(char)
            continue
        place(ord(char), composer.source_layer(face, char))
        copied[char] = face
    if missing:
        raise SourceError("root glyphs no listed face draws: " + " ".join(missing))

    seen = set()
    for point, shape, recipe, where in shapes:
        if point in seen:
            raise SourceError(f"{where}: U+{point:04X} is composed twice")
        seen.add(point)
        place(point, composer.compose(recipe, where))

    for glyph in target.glyphs():
        glyph.round()
    target.generate(out, flags=("opentype", "omit-instructions"))
    print(f"{out}: {len(copied)} root glyphs copied ("
          + ", ".join(f"{c} {f}" for c, f in copied.items()) + f"), {len(shapes)} composed")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--src", required=True, help="the data-src folder")
    parser.add_argument("--out", required=True, help="the duda.ttf to write")
    args = parser.parse_args()
    try:
        build(args.src, args.out)
    except SourceError as e:
        print(f"make_root_face: {e}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
