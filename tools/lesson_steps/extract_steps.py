#!/usr/bin/env python3
"""Writes the lesson step dialogs as data from their written description.

    extract_steps.py DESCRIPTION FIRST LAST ROOT

DESCRIPTION is a text that describes each step dialog as a block:

    - Dialog 4149, "Enter y=x^2 - Example A1 - Step 1", 289 x 151.
      - Texts: 13413 at (44, 90; 200 x 38): what the text says.
      - Pictures: 27488 at (130, 6), framed; 27520 at (8, 6), framed.
      - Buttons: 1 "Continue ..." at (238, 136; 42 x 12); 2 "취소" at (52, 136; 168 x 12).
      - Differs from the pattern: text 15208 takes the system fixed font.

and the pictures as lines "- 14720, 24 x 24: what it shows" or table rows
"| 25184 | 1 |" (key caps), "| 14592 | what it shows |" (buttons) and
"| 27488 | 308 × 121 | what it shows |".

For the dialogs FIRST..LAST it writes ROOT/resources/dialogs/<id>.txt (the templates),
ROOT/resources/lessons/step_pictures.txt (pictures, fixed-font labels and live views of
every step) and ROOT/tools/lesson_pictures/step_bitmaps.txt (size and content of every
bitmap these steps show). A text given in quotes is taken as it stands; a text given in
substance becomes a sentence of its own; the few the substance does not word well are
written out below.
"""
import re
import sys
from pathlib import Path

# Texts written out where the substance is not a sentence a user should read.
OWN_TEXTS = {
    20582: "To enter the degree sign from the keyboard, type a single quote and then o; "
           "or take it from the Symbols pop-up of the palette, as pictured.",
    16998: "The words e and sin have special definitions in every notebook, normally their "
           "standard mathematical meanings.",
    18278: "To enter the denominator correctly, first get a pair of parentheses "
           "(needed in the \"Fortranish\" typing mode).",
    23655: "Calculate computes the integral numerically, Simplify symbolically where it can. "
           "This lesson uses Calculate.",
    24935: "Calculate computes the value numerically, Simplify symbolically where it can. "
           "This lesson uses Simplify.",
}

# Steps whose pictures are mended: the keys of 4169 read x + 2 where the lesson types 2 + x.
SWAPPED_PICTURES = {4169: (0, 2)}

TEXT_RE = re.compile(r'(?:^|(?<=[.;]) )(\d{5}) at \((\d+), (\d+); (\d+) x (\d+)\): ')
PICTURE_RE = re.compile(r'(\d{5}) at \((\d+), (\d+)\), (framed|transparent)')
BUTTON_RE = re.compile(r'(\d) "([^"]*)" at \((\d+), (\d+); (\d+) x (\d+)\)')
VIEW_RE = re.compile(r'[Ll]ive view:? (\d{5}) at \((\d+), (\d+); (\d+) x (\d+)\)')
FIXED_RE = re.compile(r'text (\d{5}) takes the system fixed font')
DIALOG_RE = re.compile(r'^- Dialog (\d{4}), "(.*)", (\d+) x (\d+)\.')


def sentence(substance):
    s = substance.strip()
    if s.startswith('"') and s.endswith('"') and s.count('"') == 2:
        return s[1:-1]
    s = re.sub(r'\s+', ' ', s)
    s = s[0].upper() + s[1:]
    if not s.endswith(('.', '?', '!')):
        s += '.'
    return s


def parse_texts(line, texts_so_far):
    marks = list(TEXT_RE.finditer(line))
    out = []
    for i, m in enumerate(marks):
        end = marks[i + 1].start() if i + 1 < len(marks) else len(line)
        body = line[m.end():end].strip()
        body = body.rstrip(';').strip()
        if body.endswith('.') and body.count('"') == 2 and body.startswith('"'):
            body = body[:-1]
        same = re.match(r'(?:the )?same (?:text|words) as dialog (\d{4})[:( ]?(.*)', body, re.I)
        ident = int(m.group(1))
        rect = tuple(int(m.group(k)) for k in range(2, 6))
        if same and int(same.group(1)) in texts_so_far:
            text = texts_so_far[int(same.group(1))][0][2]
        else:
            text = sentence(body)
        if OWN_TEXTS.get(ident):
            text = OWN_TEXTS[ident]
        out.append((ident, rect, text))
    return out


def parse_steps(lines, first, last):
    steps = {}
    current = None
    for raw in lines:
        line = raw.strip()
        m = DIALOG_RE.match(line)
        if m:
            n = int(m.group(1))
            current = None
            if first <= n <= last:
                current = {'id': n, 'caption': m.group(2), 'size': (int(m.group(3)), int(m.group(4))),
                           'texts': [], 'pictures': [], 'buttons': [], 'fixed': [], 'view': None}
                steps[n] = current
            continue
        if current is None or not line.startswith('- '):
            if not line.startswith('- '):
                current = None if not raw.startswith('  ') else current
            continue
        body = line[2:]
        if body.startswith('Texts:'):
            done = {k: v['texts'] for k, v in steps.items()}
            current['texts'] = parse_texts(body[len('Texts:'):].strip(), done)
        elif body.startswith('Pictures:'):
            part = body.split('Together:')[0]
            for p in PICTURE_RE.finditer(part):
                flag = 2 if p.group(4) == 'framed' else 1
                current['pictures'].append((int(p.group(1)), int(p.group(2)), int(p.group(3)), flag))
        elif body.startswith('Buttons:'):
            for b in BUTTON_RE.finditer(body):
                current['buttons'].append((int(b.group(1)), b.group(2),
                                           tuple(int(b.group(k)) for k in range(3, 7))))
        elif body.startswith('Differs from the pattern'):
            current['fixed'] += [int(x) for x in FIXED_RE.findall(body)]
        v = VIEW_RE.search(body)
        if v:
            current['view'] = (int(v.group(1)), tuple(int(v.group(k)) for k in range(2, 6)))
    for n, (a, b) in SWAPPED_PICTURES.items():
        if n in steps:
            pics = steps[n]['pictures']
            pa, pb = pics[a], pics[b]
            pics[a], pics[b] = (pb[0],) + pa[1:], (pa[0],) + pb[1:]
    return steps


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def write_template(step, folder):
    task, rest = step['caption'].split(' - Example ', 1)
    lines = [f"# Lesson {rest.split(' - ')[0]}, step {rest.split(' - Step ')[1]} of \"{task}\".",
             f"DIALOG {step['id']} {quote(step['caption'])} {step['size'][0]} {step['size'][1]}"]
    for ident, (x, y, w, h), text in step['texts']:
        lines.append(f"  CONTROL {ident} static {quote(text)} {x} {y} {w} {h} group")
    if step['view']:
        ident, (x, y, w, h) = step['view']
        lines.append(f"  CONTROL {ident} otherport \"\" {x} {y} {w} {h}")
    for ident, label, (x, y, w, h) in step['buttons']:
        style = ' default' if ident == 1 else ''
        lines.append(f"  CONTROL {ident} button {quote(label)} {x} {y} {w} {h}{style}")
    lines.append("END")
    (folder / f"{step['id']}.txt").write_text('\n'.join(lines) + '\n', encoding='utf-8')


def write_records(steps, path):
    out = ["# The records of the lesson steps: one STEP line per step dialog, then its pictures in",
           "# paint order (bitmap, x and y in dialog units, flags 1 white transparent / 2 framed).",
           "#   STEP id [fixed=ID,ID] [view=ID]",
           "#   PICTURE bitmap x y flags",
           "# Written by tools/lesson_steps/extract_steps.py."]
    for n in sorted(steps):
        s = steps[n]
        head = f"STEP {n}"
        if s['fixed']:
            head += " fixed=" + ",".join(str(i) for i in s['fixed'])
        if s['view']:
            head += f" view={s['view'][0]}"
        out.append(head)
        for b, x, y, f in s['pictures']:
            out.append(f"  PICTURE {b} {x} {y} {f}")
    path.write_text('\n'.join(out) + '\n', encoding='utf-8')


def parse_bitmaps(lines):
    sizes = {}
    size_re = re.compile(r'(\d+) [x×] (\d+)')
    section = None
    for raw in lines:
        line = raw.strip()
        if line.startswith('Key caps, 26'):
            section = ('key', 26, 27)
        elif line.startswith('Palette and graph buttons'):
            section = ('button', 24, 24)
        elif line.startswith('Other recurring pictures'):
            section = ('other', 0, 0)
        elif line.startswith('**'):
            section = None
        m = re.match(r'^- (\d{5}), (\d+) x (\d+): (.*)', line)
        if m:
            # A later mention that only points back keeps the first description.
            if 'see Part' not in m.group(4) or int(m.group(1)) not in sizes:
                sizes[int(m.group(1))] = (int(m.group(2)), int(m.group(3)), m.group(4))
            continue
        m = re.match(r'^\| (\d{5}) \| (.*?) \|(?: (.*?) \|)?$', line)
        if m and section:
            ident, a, b = int(m.group(1)), m.group(2), m.group(3)
            if section[0] == 'other':
                s = size_re.search(a)
                sizes[ident] = (int(s.group(1)), int(s.group(2)), b)
                continue
            s = size_re.search(a)
            w, h = (int(s.group(1)), int(s.group(2))) if s else (section[1], section[2])
            kind = 'key cap: ' if section[0] == 'key' else ''
            sizes[ident] = (w, h, kind + re.sub(r';? ?\d+ [x×] \d+', '', a))
    return sizes


def write_bitmaps(steps, sizes, path):
    used = sorted({p[0] for s in steps.values() for p in s['pictures']})
    out = ["# The bitmaps of the lesson steps: id, width and height in pixels, what it shows.",
           "# Written by tools/lesson_steps/extract_steps.py."]
    missing = []
    for b in used:
        if b not in sizes:
            missing.append(b)
            continue
        w, h, what = sizes[b]
        out.append(f"{b}\t{w}\t{h}\t{what}")
    path.write_text('\n'.join(out) + '\n', encoding='utf-8')
    return missing


def main():
    source, first, last, root = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), Path(sys.argv[4])
    lines = Path(source).read_text(encoding='utf-8').splitlines()
    steps = parse_steps(lines, first, last)
    for step in steps.values():
        write_template(step, root / 'resources' / 'dialogs')
    (root / 'resources' / 'lessons').mkdir(exist_ok=True)
    write_records(steps, root / 'resources' / 'lessons' / 'step_pictures.txt')
    (root / 'tools' / 'lesson_pictures').mkdir(exist_ok=True)
    missing = write_bitmaps(steps, parse_bitmaps(lines),
                            root / 'tools' / 'lesson_pictures' / 'step_bitmaps.txt')
    print(f"{len(steps)} steps written; bitmaps without a size: {missing}")


if __name__ == '__main__':
    main()
