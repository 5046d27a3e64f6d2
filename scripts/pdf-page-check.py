#!/usr/bin/env python3
"""Holds a printed PDF page against the page it should be: the same page size, every character
within a tolerance of where it stands there, and the same line widths.

    pdf-page-check.py widths <pdf> <page>
        the widths of the lines stroked on the page, in millimetres, with their counts
    pdf-page-check.py compare <reference.pdf> <page> <printed.pdf> <page> [--text-mm 0.5] [--width-pct 10]
        exit status 0 when the printed page matches, 1 with the differences listed

Both are read from the page's content stream (decompressed by qpdf): a stroke takes its width
from the graphics state (q/Q, cm, w, an ExtGState's LW); a character stands at its origin on
the baseline, from the text state (Tm, Td, Tf, TJ, the font's widths) and its text from the
font's ToUnicode map (or its simple encoding). Two producers may embed and describe the same
face differently; the origins do not depend on that. Needs qpdf and the standard library of
Python only.
"""
import argparse
import collections
import re
import subprocess
import sys

PT_TO_MM = 25.4 / 72.0
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


# ---- tokens and objects -------------------------------------------------------------------

class Name(bytes):
    pass


class Ref(tuple):
    pass


class Op(bytes):
    pass


TOKEN = re.compile(rb'''
    (?P<ws>\s+) | (?P<comment>%[^\r\n]*) | (?P<string>\() | (?P<dict><<|>>) | (?P<hex><[0-9A-Fa-f\s]*>)
  | (?P<array>[\[\]]) | (?P<name>/[^\s/<>\[\]()%{}]*) | (?P<number>[+-]?(?:\d+\.?\d*|\.\d+))
  | (?P<word>[^\s/<>\[\]()%{}]+) | (?P<brace>[{}])
''', re.X)
ESCAPES = {b'n': b'\n', b'r': b'\r', b't': b'\t', b'b': b'\b', b'f': b'\f'}


def literal_string(data, i):
    """The bytes of the string whose "(" ends at i, and the index after its ")"."""
    out, depth = bytearray(), 1
    while i < len(data):
        c = data[i:i + 1]
        if c == b'\\':
            n = data[i + 1:i + 2]
            if n in ESCAPES:
                out += ESCAPES[n]
                i += 2
            elif n.isdigit():
                m = re.match(rb'[0-7]{1,3}', data[i + 1:i + 4])
                out.append(int(m.group(), 8) & 0xFF)
                i += 1 + len(m.group())
            elif n in (b'\r', b'\n'):
                i += 2
            else:
                out += n
                i += 2
            continue
        if c == b'(':
            depth += 1
        elif c == b')':
            depth -= 1
            if depth == 0:
                return bytes(out), i + 1
        out += c
        i += 1
    return bytes(out), i


def tokens(data):
    i = 0
    while i < len(data):
        m = TOKEN.match(data, i)
        if not m:
            i += 1
            continue
        kind, text = m.lastgroup, m.group()
        i = m.end()
        if kind in ('ws', 'comment', 'brace'):
            continue
        if kind == 'string':
            value, i = literal_string(data, i)
            yield value
        elif kind == 'hex':
            digits = re.sub(rb'\s', b'', text[1:-1])
            yield bytes.fromhex((digits + b'0' * (len(digits) % 2)).decode())
        elif kind == 'number':
            yield float(text)
        elif kind == 'name':
            yield Name(text[1:])
        elif kind in ('dict', 'array'):
            yield Op(text)
        else:
            if text == b'ID':  # inline image data runs to EI
                end = re.search(rb'\sEI(?=\s|$)', data[i:])
                i = i + end.end() if end else len(data)
                continue
            yield Op(text)


def parse_objects(token_list):
    """Turns a token list into values: dicts, lists, references; operators stay as Op."""
    out, stack = [], []
    for t in token_list:
        if isinstance(t, Op) and t in (b'<<', b'['):
            stack.append((out, t))
            out = []
        elif isinstance(t, Op) and t in (b'>>', b']') and stack:
            items, (out, opener) = out, stack.pop()
            if opener == b'<<':
                it = iter(items)
                out.append({k: v for k, v in zip(it, it) if isinstance(k, Name)})
            else:
                out.append(items)
        elif isinstance(t, Op) and t == b'R' and len(out) >= 2 and all(isinstance(x, float) for x in out[-2:]):
            number = int(out[-2])
            del out[-2:]
            out.append(Ref((number,)))
        else:
            out.append(t)
    return out


class Document:
    def __init__(self, path):
        data = subprocess.run(['qpdf', '--qdf', '--object-streams=disable', '--decode-level=generalized', path, '-'],
                              check=True, capture_output=True).stdout
        self.raw = {}
        for m in re.finditer(rb'(?m)^(\d+) 0 obj\n(.*?)\nendobj', data, re.S):
            self.raw[int(m.group(1))] = m.group(2)
        self.parsed = {}
        # qpdf writes the pages in order, each behind a "%% Page n" line.
        self.pages = [int(m.group(1)) for m in re.finditer(rb'(?m)^%% Page \d+\n(?:%%[^\n]*\n)*(\d+) 0 obj', data)]

    def obj(self, value):
        """The value itself, or the object a reference names (a stream as its dictionary)."""
        while isinstance(value, Ref):
            number = value[0]
            if number not in self.parsed:
                head = self.raw.get(number, b'null').split(b'\nstream\n', 1)[0]
                values = parse_objects(tokens(head))
                self.parsed[number] = values[0] if values else None
            value = self.parsed[number]
        return value

    def stream(self, ref):
        body = self.raw.get(ref[0], b'') if isinstance(ref, Ref) else b''
        if b'\nstream\n' not in body:
            return b''
        return body.split(b'\nstream\n', 1)[1].rsplit(b'endstream', 1)[0]

    def page(self, index):
        if index < 1 or index > len(self.pages):
            raise SystemExit('the document has %d page(s), not page %d' % (len(self.pages), index))
        return Ref((self.pages[index - 1],))

    def inherited(self, page, key):
        node = self.obj(page)
        while isinstance(node, dict):
            if Name(key) in node:
                return self.obj(node[Name(key)])
            node = self.obj(node.get(Name(b'Parent')))
        return None

    def size_mm(self, page):
        box = [float(self.obj(x)) for x in self.inherited(page, b'MediaBox')]
        width, height = box[2] - box[0], box[3] - box[1]
        if int(self.inherited(page, b'Rotate') or 0) % 180:
            width, height = height, width
        return width * PT_TO_MM, height * PT_TO_MM

    def contents(self, page):
        contents = self.obj(page)[Name(b'Contents')]
        refs = contents if isinstance(contents, list) else [contents]
        if len(refs) == 1 and isinstance(self.obj(refs[0]), list):  # an array object
            refs = self.obj(refs[0])
        return b'\n'.join(self.stream(r) for r in refs)

    def resource(self, page, kind):
        resources = self.inherited(page, b'Resources') or {}
        return {k: v for k, v in (self.obj(resources.get(Name(kind))) or {}).items()}


# ---- fonts --------------------------------------------------------------------------------

class Font:
    """What placing a character needs: the codes of a string, their text and their widths."""

    def __init__(self, document, ref):
        d = document.obj(ref)
        self.two_byte = d.get(Name(b'Subtype')) == b'Type0'
        self.to_unicode = {}
        if Name(b'ToUnicode') in d:
            self.read_cmap(document.stream(d[Name(b'ToUnicode')]))
        self.widths, self.default_width = {}, 1000.0
        if self.two_byte:
            descendant = document.obj(document.obj(d[Name(b'DescendantFonts')])[0])
            self.default_width = float(document.obj(descendant.get(Name(b'DW'), 1000.0)))
            w = document.obj(descendant.get(Name(b'W'), []))
            i = 0
            while i < len(w):
                first, nxt = int(w[i]), document.obj(w[i + 1])
                if isinstance(nxt, list):
                    for k, width in enumerate(nxt):
                        self.widths[first + k] = float(document.obj(width))
                    i += 2
                else:
                    for code in range(first, int(nxt) + 1):
                        self.widths[code] = float(document.obj(w[i + 2]))
                    i += 3
        else:
            first = int(document.obj(d.get(Name(b'FirstChar'), 0.0)))
            for k, width in enumerate(document.obj(d.get(Name(b'Widths'), []))):
                self.widths[first + k] = float(document.obj(width))
            self.default_width = 0.0
        # A Type 3 font measures its glyphs in its own matrix; the others in thousandths.
        matrix = document.obj(d.get(Name(b'FontMatrix')))
        self.scale = float(document.obj(matrix[0])) if matrix else 0.001

    def read_cmap(self, data):
        def text(hexbytes):
            return hexbytes.decode('utf-16-be', 'replace')

        items = list(tokens(data))
        for i, t in enumerate(items):
            if t == b'beginbfchar':
                j = i + 1
                while not (isinstance(items[j], Op) and items[j] == b'endbfchar'):
                    self.to_unicode[int.from_bytes(items[j], 'big')] = text(items[j + 1])
                    j += 2
            elif t == b'beginbfrange':
                j = i + 1
                while not (isinstance(items[j], Op) and items[j] == b'endbfrange'):
                    lo, hi = int.from_bytes(items[j], 'big'), int.from_bytes(items[j + 1], 'big')
                    if isinstance(items[j + 2], Op) and items[j + 2] == b'[':
                        k = j + 3
                        for code in range(lo, hi + 1):
                            self.to_unicode[code] = text(items[k])
                            k += 1
                        j = k + 1
                    else:
                        start = items[j + 2]
                        for code in range(lo, hi + 1):
                            value = int.from_bytes(start, 'big') + code - lo
                            self.to_unicode[code] = text(value.to_bytes(len(start), 'big'))
                        j += 3

    def codes(self, string):
        if self.two_byte:
            return [int.from_bytes(string[i:i + 2], 'big') for i in range(0, len(string) - 1, 2)]
        return list(string)

    def text(self, code):
        if code in self.to_unicode:
            return self.to_unicode[code]
        return bytes([code]).decode('cp1252', 'replace') if code < 256 else '?'

    def width(self, code):
        return self.widths.get(code, self.default_width) * self.scale


# ---- the content stream -------------------------------------------------------------------

def multiply(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + b * C, a * B + b * D, c * A + d * C, c * B + d * D, e * A + f * C + E, e * B + f * D + F)


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


class Page:
    """The strokes (widths, mm) and the characters (text, x, y from the top-left corner, mm)."""

    def __init__(self, document, number):
        page = document.page(number)
        self.size_mm = document.size_mm(page)
        box = [float(document.obj(x)) for x in document.inherited(page, b'MediaBox')]
        self.strokes, self.characters = [], []
        fonts = {name: Font(document, ref) for name, ref in document.resource(page, b'Font').items()}
        gs_widths = {}
        for name, ref in document.resource(page, b'ExtGState').items():
            lw = document.obj(ref).get(Name(b'LW'))
            if lw is not None:
                gs_widths[name] = float(document.obj(lw))
        ctm, width = IDENTITY, 1.0
        text = {'font': None, 'size': 0.0, 'Tc': 0.0, 'Tw': 0.0, 'Th': 1.0, 'TL': 0.0, 'Ts': 0.0}
        tm = tlm = IDENTITY
        stack, operands = [], []

        def show(string):
            nonlocal tm
            font = text['font']
            if font is None:
                return
            for code in font.codes(string):
                trm = multiply(tm, ctm)
                x, y = apply(trm, 0, text['Ts'])
                self.characters.append((font.text(code), (x - box[0]) * PT_TO_MM, (box[3] - y) * PT_TO_MM))
                spacing = text['Tw'] if (not font.two_byte and code == 32) else 0.0
                advance = (font.width(code) * text['size'] + text['Tc'] + spacing) * text['Th']
                tm = multiply((1, 0, 0, 1, advance, 0), tm)

        def next_line(tx, ty):
            nonlocal tm, tlm
            tlm = multiply((1, 0, 0, 1, tx, ty), tlm)
            tm = tlm

        for t in parse_objects(tokens(document.contents(page))):
            if not isinstance(t, Op):
                operands.append(t)
                continue
            nums = [x for x in operands if isinstance(x, float)]
            if t == b'q':
                stack.append((ctm, width))
            elif t == b'Q' and stack:
                ctm, width = stack.pop()
            elif t == b'cm' and len(nums) >= 6:
                ctm = multiply(tuple(nums[-6:]), ctm)
            elif t == b'w' and nums:
                width = nums[-1]
            elif t == b'gs' and operands and isinstance(operands[-1], Name):
                width = gs_widths.get(operands[-1], width)
            elif t in (b'S', b's', b'B', b'B*', b'b', b'b*'):
                scale = abs(ctm[0] * ctm[3] - ctm[1] * ctm[2]) ** 0.5
                self.strokes.append(round(width * scale * PT_TO_MM, 4))
            elif t == b'BT':
                tm = tlm = IDENTITY
            elif t == b'Tf' and len(operands) >= 2:
                text['font'], text['size'] = fonts.get(operands[-2]), float(operands[-1])
            elif t in (b'Tc', b'Tw', b'TL', b'Ts') and nums:
                text[t.decode()] = nums[-1]
            elif t == b'Tz' and nums:
                text['Th'] = nums[-1] / 100.0
            elif t == b'Td' and len(nums) >= 2:
                next_line(nums[-2], nums[-1])
            elif t == b'TD' and len(nums) >= 2:
                text['TL'] = -nums[-1]
                next_line(nums[-2], nums[-1])
            elif t == b'Tm' and len(nums) >= 6:
                tm = tlm = tuple(nums[-6:])
            elif t == b'T*':
                next_line(0, -text['TL'])
            elif t == b'Tj' and operands:
                show(operands[-1])
            elif t == b"'" and operands:
                next_line(0, -text['TL'])
                show(operands[-1])
            elif t == b'"' and len(operands) >= 3:
                text['Tw'], text['Tc'] = operands[-3], operands[-2]
                next_line(0, -text['TL'])
                show(operands[-1])
            elif t == b'TJ' and operands and isinstance(operands[-1], list):
                for item in operands[-1]:
                    if isinstance(item, bytes):
                        show(item)
                    elif isinstance(item, float):
                        tm = multiply((1, 0, 0, 1, -item / 1000.0 * text['size'] * text['Th'], 0), tm)
            operands = []
        # Blanks show nothing.
        self.characters = [c for c in self.characters if c[0].strip()]


def width_groups(strokes):
    """The distinct widths (those within 2 % of each other as one), with their counts."""
    groups = []
    for w, n in sorted(collections.Counter(strokes).items()):
        if groups and w <= groups[-1][0] * 1.02:
            groups[-1][1] += n
        else:
            groups.append([w, n])
    return groups


def describe(groups):
    return ', '.join('%.3f mm x%d' % (w, n) for w, n in groups) or 'none'


def unmatched(characters, others, tolerance):
    """The characters that no character of the same text stands within `tolerance` of, and the
    largest distance among those that have one."""
    by_text = collections.defaultdict(list)
    for t, x, y in others:
        by_text[t].append((x, y))
    missing, worst = [], 0.0
    for t, x, y in characters:
        near = min((max(abs(x - u), abs(y - v)) for u, v in by_text.get(t, [])), default=None)
        if near is None or near > tolerance:
            missing.append('"%s" at (%.1f, %.1f) mm' % (t, x, y))
        else:
            worst = max(worst, near)
    return missing, worst


def compare(args):
    problems = []
    reference = Page(Document(args.reference), args.reference_page)
    printed = Page(Document(args.printed), args.printed_page)
    print('page size: reference %.1f x %.1f mm, printed %.1f x %.1f mm' % (reference.size_mm + printed.size_mm))
    if any(abs(a - b) > 1 for a, b in zip(reference.size_mm, printed.size_mm)):
        problems.append('the page sizes differ')

    lost, worst_lost = unmatched(reference.characters, printed.characters, args.text_mm)
    added, worst_added = unmatched(printed.characters, reference.characters, args.text_mm)
    print('texts: %d characters on the reference, %d printed; the farthest %.2f mm from its place'
          % (len(reference.characters), len(printed.characters), max(worst_lost, worst_added)))
    if not reference.characters:
        problems.append('the reference page has no text')
    if lost:
        problems.append('%d characters of the reference not printed within %.1f mm: %s'
                        % (len(lost), args.text_mm, '; '.join(lost[:6])))
    if added:
        problems.append('%d printed characters the reference does not have within %.1f mm: %s'
                        % (len(added), args.text_mm, '; '.join(added[:6])))

    ref_groups, out_groups = width_groups(reference.strokes), width_groups(printed.strokes)
    print('line widths: reference %s' % describe(ref_groups))
    print('             printed   %s' % describe(out_groups))
    tolerance = args.width_pct / 100.0

    def matches(w, groups):
        return any(abs(g - w) <= tolerance * w for g, _ in groups)

    if not ref_groups:
        problems.append('the reference page strokes no line')
    for w, _ in ref_groups:
        if not matches(w, out_groups):
            problems.append('no line of %.3f mm (within %g %%) on the printed page' % (w, args.width_pct))
    for w, _ in out_groups:
        if not matches(w, ref_groups):
            problems.append('a line of %.3f mm on the printed page that the reference does not have' % w)

    for p in problems:
        print('MISMATCH: ' + p)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest='command', required=True)
    w = sub.add_parser('widths')
    w.add_argument('pdf')
    w.add_argument('page', type=int)
    c = sub.add_parser('compare')
    c.add_argument('reference')
    c.add_argument('reference_page', type=int)
    c.add_argument('printed')
    c.add_argument('printed_page', type=int)
    c.add_argument('--text-mm', type=float, default=0.5)
    c.add_argument('--width-pct', type=float, default=10.0)
    args = parser.parse_args()
    if args.command == 'widths':
        print(describe(width_groups(Page(Document(args.pdf), args.page).strokes)))
        return 0
    return compare(args)


if __name__ == '__main__':
    sys.exit(main())
