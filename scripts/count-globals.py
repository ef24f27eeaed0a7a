#!/usr/bin/env python3
# Counts the project's own mutable objects of static storage in src/:
#   scripts/count-globals.py [build-dir [source-root [names-file]]]
# lists them (file:line: name) and prints the count on stderr.
# Rule: every variable *definition* with static storage duration (namespace
# scope, file static, anonymous namespace, static data member, function-local
# static, inline variable) declared in a file under src/, whose type is not
# const-qualified (an array counts by its element; a pointer to const is
# mutable) and is not a reference; found by clang-query over every src/
# translation unit of compile_commands.json, one entry per file, line and
# name. The system's own names of global state (scripts/system-globals.txt,
# one a line) are left out.
import json, os, re, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

here = os.path.dirname(os.path.abspath(__file__))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build')
root = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, '..'))
names = sys.argv[3] if len(sys.argv) > 3 else os.path.join(here, 'system-globals.txt')
excl = {l.split('#')[0].strip() for l in open(names)} - {''} if os.path.exists(names) else set()
q = ('set bind-root false\nset output diag\nenable output detailed-ast\n'
     'm varDecl(hasGlobalStorage(), isDefinition(), unless(hasType(isConstQualified())), '
     'unless(hasType(referenceType())), unless(isExpansionInSystemHeader()), '
     'isExpansionInFileMatching("^%s/src/")).bind("v")\n' % re.escape(root))
query = tempfile.NamedTemporaryFile('w', suffix='.txt', delete=False)
query.write(q)
query.close()
qf = query.name
files = [e['file'] for e in json.load(open(build + '/compile_commands.json')) if e['file'].startswith(root + '/src/')]
def run(f):
    return subprocess.run(['clang-query', '-p', build, f, '-f', qf], capture_output=True, text=True).stdout
found = set()
with ThreadPoolExecutor(4) as ex:
    for out in ex.map(run, files):
        loc = None
        for l in out.splitlines():
            m = re.match(r'(/\S+?):(\d+):(\d+): note: "v" binds here', l)
            if m: loc = (os.path.relpath(m.group(1), root), int(m.group(2))); continue
            m = re.match(r"VarDecl 0x\w+ .*?> \S+ (?:(?:used|referenced|invalid|implicit|constexpr|inline|static|extern|tls|tls_dynamic) )*(\w+) '", l)
            if m and loc: found.add((loc[0], loc[1], m.group(1))); loc = None
os.unlink(qf)
rows = sorted(r for r in found if r[2] not in excl)
for f, ln, name in rows: print(f'{f}:{ln}: {name}')
print(len(rows), 'mutable objects of static storage', file=sys.stderr)
