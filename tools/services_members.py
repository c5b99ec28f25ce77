#!/usr/bin/env python3
"""Lists every member of every services interface (src/*/*_services.h) as one line
CALVORA_SERVICES_MEMBER(Class, Member) of an include file, so that the start-up test checks
each member the headers declare, a new one included without an edit of the test."""
import glob
import os
import re
import sys


def members(text):
    for cls in re.finditer(r'^class (\w+Services)\b[^;{]*\{(.*?)^\};', text, re.S | re.M):
        if cls.group(1).startswith('Forwarding'):
            continue
        body = re.sub(r'//[^\n]*', '', cls.group(2))
        for name in re.findall(r'\bvirtual\s+[^;{}()]*?(?<!~)\b(\w+)\s*\(', body):
            yield cls.group(1), name


def main():
    source, output = sys.argv[1], sys.argv[2]
    lines = []
    for header in sorted(glob.glob(os.path.join(source, 'src', '*', '*_services.h'))):
        with open(header, encoding='utf-8') as f:
            lines += ['CALVORA_SERVICES_MEMBER(%s, %s)' % m for m in members(f.read())]
    text = '\n'.join(lines) + '\n'
    if os.path.exists(output):
        with open(output, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(output, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
