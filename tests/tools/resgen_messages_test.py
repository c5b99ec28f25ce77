#!/usr/bin/env python3
"""The message names on a small string table: a clean list becomes one constant a name; a
number named twice, a name given twice, a number with no text and a name that is not kMsg...
each stop the build with a message that says what is wrong."""
import os
import subprocess
import sys
import tempfile

RESGEN = sys.argv[1]

STRINGS = '# a comment\n613\t사용자 방해로 취소됨\n625\tno file\n'

CASES = [
    ('a clean list', 'kMsgUserCancelled\t613\nkMsgNoSuchFile\t625\n', None),
    ('a number named twice', 'kMsgUserCancelled\t613\nkMsgPrintCancelled\t613\n', 'is named already'),
    ('a name given twice', 'kMsgUserCancelled\t613\nkMsgUserCancelled\t625\n', 'given twice'),
    ('a number with no text', 'kMsgMissing\t614\n', 'has no text'),
    ('a name that is not kMsg...', 'UserCancelled\t613\n', 'message name'),
    ('a line with no number', 'kMsgUserCancelled\n', 'NAME<TAB>NUMBER'),
]


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as d:
        strings = os.path.join(d, 'strings.txt')
        with open(strings, 'w', encoding='utf-8') as f:
            f.write(STRINGS)
        for what, names_text, error in CASES:
            names = os.path.join(d, 'message_names.txt')
            out = os.path.join(d, 'message_numbers.h')
            if os.path.exists(out):
                os.remove(out)
            with open(names, 'w', encoding='utf-8') as f:
                f.write('# names\n\n' + names_text)
            run = subprocess.run([RESGEN, 'messages', out, names, strings],
                                 capture_output=True, text=True)
            if error is None:
                header = open(out).read() if run.returncode == 0 else ''
                ok = ('inline constexpr int kMsgUserCancelled = 613;' in header and
                      'inline constexpr int kMsgNoSuchFile = 625;' in header)
            else:
                ok = run.returncode != 0 and error in run.stderr
            if not ok:
                failed += 1
                print(f'{what}: exit {run.returncode}, {run.stderr.strip()}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
