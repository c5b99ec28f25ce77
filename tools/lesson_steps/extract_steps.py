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

# Texts that say what the program really does where the description words it otherwise.
OWN_TEXTS.update({
    # The second move of D3 drops the x of x^16 onto the conclusion's triangle, as pictured.
    # The 3D lessons' texts are given as what the user does: written as instructions.
    37222: "Next, hilite the whole expression with the mouse; a double click on the equals sign does it.",
    37481: "Next, click the Graph Surface Plot icon; the menu command Graph, Graph 3D, Surface does "
           "the same, and so do the hot keys shown.",
    37740: "You may now work with the graph: zoom in, zoom out, or open the Details box to adjust "
           "the particulars of the graph.",
    37999: "To begin, get a new Assumption box and type the first expression, z = x^2 + y^2.",
    39013: "z is already the dependent variable of the first equation, so the second equation "
           "needs another one: its z is changed to z_2.",
    39272: "Next, hilite the second equation, z_2 = x-y, and then, holding the Shift key down, "
           "hilite the graph as well.",
    39525: "With the second equation and the graph both hilited, choose the menu command Graph, "
           "Graph 3D, Add Surface Plot.",
    40049: "To graph the point, first get a new Assumption box and type the expression shown.",
    40294: "Calvora should find P undefined: declare P as a Matrix (User-Defined).",
    40295: "Click the Clarify button, which makes Calvora look for undefined variables.",
    40550: "Next, hilite the equation and click Graph 3D Scatter Plot, or use the menu command "
           "Graph, Graph 3D, Scatter Plot.",
    40805: "Calvora proposes what it judges best for this case; just click OK.",
    41574: "Next, click the Graph Space Curve Plot icon; the menu command Graph, Graph 3D, "
           "Space Curve does the same.",
    # Words the description stresses are in capitals.
    34918: "When two equations are graphed in the same graph, they need two different DEPENDENT "
           "VARIABLES, one for each equation.",
    35175: "This tells Calvora which graph theory to ADD the second plot to.",
    42853: "To change the Working Statement, first hilite the expression that is to become the "
           "new Working Statement.",
    43110: "Next, click the Make Working Statement icon in the palette.",
    43621: "Which value of y does Calvora use when y+13 is highlighted and Calculate is clicked? "
           "The first one it finds.",
    44136: "To show this, y+13 is highlighted and calculated once more: note that it now behaves "
           "differently.",
    44393: "y+13 now calculates to 20, because the working statement used for y is now y=7.",
    45415: "Wildcard variables are typed with the keys shown to the right:",
    45418: "+ single letter (lower case)",
    45670: "The wildcards shown beside this text are special: they match objects of any kind.",
    45673: "Wildcards for Variables:",
    46183: "새로 고침",
    32363: "With the x symbol highlighted, hold down the CTRL key and drag and drop it onto "
           "the conclusion's triangle.",
})

# Steps whose pictures are mended: the keys of 4169 read x + 2 where the lesson types 2 + x.
SWAPPED_PICTURES = {4169: (0, 2)}
# Pictures replaced: 4212 asks for CTRL in its text, so it shows the CTRL key (as 4210 does).
REPLACED_PICTURES = {(4212, 27264): 27392}
# Labels the description gives as one sentence for several controls.
SHARED_LABELS = {4275: [(45674, (164, 128, 18, 8), "-"), (45675, (164, 144, 18, 8), "-"),
                        (45676, (164, 160, 18, 8), "-")]}

# The example function of lesson G4: the name its script types and its live views show.
G4_FUNCTION = "Func"
G4_STEPS = range(4276, 4283)

TEXT_RE = re.compile(r'(?:^|(?<=[.;]) )(\d{5}) at \((\d+), (\d+); (\d+) x (\d+)\): ')
PICTURE_RE = re.compile(r'(\d{5}) at \((\d+), (\d+)\), (framed|transparent)')
BUTTON_RE = re.compile(r'(\d) "([^"]*)" at \((\d+), (\d+); (\d+) x (\d+)\)')
VIEW_RE = re.compile(r'[Ll]ive view:? (\d{5}) at \((\d+), (\d+); (\d+) x (\d+)\)')
FIXED_RE = re.compile(r'(?:text|label) (\d{5}) (?:takes|is given) the system fixed')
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
        same_text = re.match(r'(?:the )?same words as text (\d{5})', body, re.I)
        ident = int(m.group(1))
        rect = tuple(int(m.group(k)) for k in range(2, 6))
        earlier = {t[0]: t[2] for texts in texts_so_far.values() for t in texts}
        if same and int(same.group(1)) in texts_so_far:
            text = texts_so_far[int(same.group(1))][0][2]
        elif same_text and int(same_text.group(1)) in earlier:
            text = earlier[int(same_text.group(1))]
        else:
            text = sentence(body)
        # The steps are for this program on this system: no Mac keys.
        text = text.replace(' (the Apple key on a Mac)', '')
        if OWN_TEXTS.get(ident):
            text = OWN_TEXTS[ident]
        out.append((ident, rect, text))
    return out


def parse_steps(lines, first, last):
    steps = {}
    current = None
    section = None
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
        if section == 'Texts' and TEXT_RE.match(body):
            # A text of a list under "Texts:", one to a line.
            done = {k: v['texts'] for k, v in steps.items()}
            current['texts'] += parse_texts(body, done)
            continue
        section = body.split(':')[0]
        if body.startswith('Texts:'):
            done = {k: v['texts'] for k, v in steps.items()}
            current['texts'] = parse_texts(body[len('Texts:'):].strip(), done)
        elif body.startswith('Pictures:'):
            part = body.split('Together:')[0]
            for p in PICTURE_RE.finditer(part):
                flag = 2 if p.group(4) == 'framed' else 1
                bitmap = REPLACED_PICTURES.get((current['id'], int(p.group(1))), int(p.group(1)))
                current['pictures'].append((bitmap, int(p.group(2)), int(p.group(3)), flag))
        elif body.startswith('Buttons:'):
            for b in BUTTON_RE.finditer(body):
                current['buttons'].append((int(b.group(1)), b.group(2),
                                           tuple(int(b.group(k)) for k in range(3, 7))))
        elif body.startswith('Differs from the pattern'):
            current['fixed'] += [int(x) for x in FIXED_RE.findall(body)]
        v = VIEW_RE.search(body)
        if v:
            current['view'] = (int(v.group(1)), tuple(int(v.group(k)) for k in range(2, 6)))
    for n, labels in SHARED_LABELS.items():
        if n in steps:
            steps[n]['texts'] += labels
            steps[n]['texts'].sort(key=lambda t: t[0])
    for n in G4_STEPS:
        if n in steps:
            steps[n]['texts'] = [(i, r, re.sub(r'\bF\b', G4_FUNCTION, t)) for i, r, t in steps[n]['texts']]
    for n, (a, b) in SWAPPED_PICTURES.items():
        if n in steps:
            pics = steps[n]['pictures']
            pa, pb = pics[a], pics[b]
            pics[a], pics[b] = (pb[0],) + pa[1:], (pa[0],) + pb[1:]
    return steps


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def write_template(step, folder):
    task, rest = re.split(r' ?- Example ', step['caption'], maxsplit=1)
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
        many = re.match(r'^- ((?:\d{5}, )+\d{5}|(?:\d{5}, )*\d{5} and \d{5}), (\d+) x (\d+) each: (.*)', line)
        if many:
            for ident in re.findall(r'\d{5}', many.group(1)):
                if 'see Part' not in many.group(4) or int(ident) not in sizes:
                    sizes[int(ident)] = (int(many.group(2)), int(many.group(3)), many.group(4))
            continue
        m = re.match(r'^- (\d{5}), (\d+) x (\d+)(?: pixels)?: (.*)', line)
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
