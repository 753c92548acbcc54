#!/usr/bin/python3
"""The readers' side of the randomized check of the workbook engine (random_xls).

Usage:
  random_check.py dump TEMPLATE.xls
      Prints, as JSON, what xlrd and ssconvert read in the template's first sheet: the starting
      state of the check's own model (cells with their kind, value and XF, rows with a ROW
      record and their format, merges, comments, shape anchors, hyperlink rows, XF table,
      palette).
  random_check.py check DIR NAME...
      For every DIR/NAME.xls with its DIR/NAME.json (the model's expected cells, merges and
      comments), reads the workbook with xlrd and ssconvert and compares all of it: no cell,
      merge or comment more or less, ssconvert silent, the regenerated offsets and shape
      anchors sound. Prints "NAME: difference" lines; exits 1 when there is any.
"""
import json, os, subprocess, sys, tempfile
import xml.etree.ElementTree as ET
import gzip
import xlrd

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_workbook import NS, cellname, check_structure, parse, read_records, sheet_drawings, shape_anchors

KINDS = {xlrd.XL_CELL_TEXT: 'text', xlrd.XL_CELL_NUMBER: 'number', xlrd.XL_CELL_DATE: 'number',
         xlrd.XL_CELL_BOOLEAN: 'bool', xlrd.XL_CELL_ERROR: 'error', xlrd.XL_CELL_BLANK: 'blank'}


def gnumeric_root(path, fail):
    """The first sheet as ssconvert converts it, or None when it could not (or said anything)."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, 'out.gnumeric')
        run = subprocess.run(['ssconvert', path, out], capture_output=True, text=True)
        if run.returncode != 0 or run.stderr.strip():
            fail('ssconvert: exit %d, stderr %r' % (run.returncode, run.stderr.strip()[:500]))
            return None
        return ET.fromstring(gzip.open(out).read()).find('gnm:Sheets/gnm:Sheet', NS)


def gnumeric_cells(sheet):
    """{name: (text, is formula)}; a formula has no ValueType, a formula used again an ExprID."""
    cells = {}
    for c in sheet.iter('{%s}Cell' % NS['gnm']):
        formula = c.get('ExprID') is not None or c.get('ValueType') is None
        cells[cellname(int(c.get('Row')), int(c.get('Col')))] = (c.text or '', formula)
    return cells


def gnumeric_comments(sheet):
    # An empty text or author is written without its attribute.
    return [(c.get('ObjectBound'), [c.get('Author', ''), c.get('Text', '')])
            for c in sheet.iter('{%s}CellComment' % NS['gnm'])]


def dump(path):
    book, sh = open_book(path)
    formulas = set()
    sheet = gnumeric_root(path, lambda problem: sys.exit(problem))
    for name, (text, formula) in gnumeric_cells(sheet).items():
        if formula:
            formulas.add(name)
    cells = []
    for r in range(sh.nrows):
        for c in range(sh.row_len(r)):
            cell = sh.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            kind = 'formula' if cellname(r, c) in formulas else KINDS[cell.ctype]
            cells.append([r, c, cell.value, kind, sh.cell_xf_index(r, c)])
    xfs = []
    for xf in book.xf_list:
        font = book.font_list[xf.font_index]
        xfs.append([bool(xf.is_style), font.weight >= 700, book.colour_map.get(font.colour_index)])
    drawing = sheet_drawings(read_records(path))[0]
    state = {
        'cells': cells,
        # [row, the XF a new cell of the row takes (-1: the default one)]
        'rowRecords': [[r, info.xf_index if info.has_default_xf_index else -1] for r, info in sorted(sh.rowinfo_map.items())],
        'merges': [[r1, r2 - 1, c1, c2 - 1] for r1, r2, c1, c2 in sh.merged_cells],
        'notes': [[r, c, n.author, n.text] for (r, c), n in sh.cell_note_map.items()],
        # Gnumeric writes the top of a comment box on row 1 as row -1 (0xFFFF).
        'anchors': [[-1 if top == 0xFFFF else top, bottom] for top, bottom, _, _ in shape_anchors(drawing)],
        'linkRows': sorted({r for h in sh.hyperlink_list for r in range(h.frowx, h.lrowx + 1)}),
        'xfs': xfs,
        'palette': [list(book.colour_map[i]) for i in range(8, 64)],
    }
    json.dump(state, sys.stdout, ensure_ascii=False)


def same_value(got, want):
    if isinstance(want, (int, float)) and not isinstance(want, bool):
        return isinstance(got, (int, float)) and abs(got - want) <= 1e-9 * max(1.0, abs(want))
    return got == want


def open_book(path):
    # Ragged rows: a sheet with one cell far right on its last row is not padded to a full grid.
    book = xlrd.open_workbook(path, formatting_info=True, ragged_rows=True)
    return book, book.sheet_by_index(0)


def compare_xlrd(path, exp, fail):
    book, sh = open_book(path)
    cells = exp['cells']
    seen = set()
    for r in range(sh.nrows):
        for c, (kind, value) in enumerate(zip(sh.row_types(r), sh.row_values(r))):
            if kind in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK) or value == '':
                continue
            name = cellname(r, c)
            seen.add(name)
            want = cells.get(name)
            if want is None or want['kind'] == 'blank':
                fail('xlrd %s: unexpected value %r' % (name, value))
            elif not same_value(value, want['v']):
                fail('xlrd %s: value %r, expected %r' % (name, value, want['v']))
    for name, want in cells.items():
        if want['kind'] != 'blank' and want['v'] != '' and name not in seen:
            fail('xlrd %s: missing, expected %r' % (name, want['v']))
        if 'bold' in want or 'rgb' in want:
            compare_format(book, sh, name, want, fail)
    got = sorted('%s:%s' % (cellname(r1, c1), cellname(r2 - 1, c2 - 1)) for r1, r2, c1, c2 in sh.merged_cells)
    if got != sorted(exp['merged']):
        fail('xlrd: merged %r, expected %r' % (got, sorted(exp['merged'])))
    got = {cellname(r, c): [n.author, n.text] for (r, c), n in sh.cell_note_map.items()}
    if got != exp['notes']:
        fail('xlrd: notes %s, expected %s' % (short(got), short(exp['notes'])))


def compare_format(book, sh, name, want, fail):
    r, c = parse(name)
    font = book.font_list[book.xf_list[sh.cell_xf_index(r, c)].font_index]
    if 'bold' in want and (font.weight >= 700) != want['bold']:
        fail('xlrd %s: bold %s, expected %s' % (name, font.weight >= 700, want['bold']))
    if 'rgb' in want:
        rgb = book.colour_map.get(font.colour_index)
        if (list(rgb) if rgb else None) != want['rgb']:
            fail('xlrd %s: font colour %r, expected %r' % (name, rgb, want['rgb']))


def compare_gnumeric(path, exp, fail):
    sheet = gnumeric_root(path, fail)
    if sheet is None:
        return
    got = gnumeric_cells(sheet)
    for name, want in exp['cells'].items():
        text, formula = got.pop(name, ('', False))
        kind = want['kind']
        if kind == 'formula':
            if not formula:
                fail('ssconvert %s: %r, expected a formula' % (name, text[:80]))
        elif kind == 'text' and text != want['v']:
            fail('ssconvert %s: %r, expected %r' % (name, text[:80], want['v'][:80]))
        elif kind == 'number' and (formula or not same_value(float(text or 'nan'), want['v'])):
            fail('ssconvert %s: %r, expected %r' % (name, text[:80], want['v']))
    for name, (text, formula) in got.items():
        if text:
            fail('ssconvert %s: unexpected %r' % (name, text[:80]))
    merged = sorted(m.text for m in sheet.iter('{%s}Merge' % NS['gnm']))
    if merged != sorted(exp['merged']):
        fail('ssconvert: merged %r, expected %r' % (merged, sorted(exp['merged'])))
    comments = gnumeric_comments(sheet)
    notes = dict(comments)
    if len(notes) != len(comments):
        fail('ssconvert: more than one comment on a cell: %r' % sorted(c for c, _ in comments))
    if notes != exp['notes']:
        fail('ssconvert: notes %s, expected %s' % (short(notes), short(exp['notes'])))


def short(notes):
    return repr({k: [a[:20], t[:40] + ('...(%d)' % len(t) if len(t) > 40 else '')] for k, (a, t) in notes.items()})


def check(folder, names):
    failed = False
    for name in names:
        path = os.path.join(folder, name + '.xls')
        exp = json.load(open(os.path.join(folder, name + '.json'), encoding='utf-8'))
        exp['cells'] = {c['at']: c for c in exp['cells']}
        problems = []
        for reader, run in (('structure', lambda: check_structure(path, problems.append)),
                            ('xlrd', lambda: compare_xlrd(path, exp, problems.append)),
                            ('ssconvert', lambda: compare_gnumeric(path, exp, problems.append))):
            try:
                run()
            except Exception as e:
                problems.append('%s: cannot read the file: %s: %s' % (reader, type(e).__name__, e))
        for p in problems[:20]:
            print('%s: %s' % (name, p))
        failed = failed or bool(problems)
    sys.stdout.flush()
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == 'dump':
        dump(sys.argv[2])
    elif len(sys.argv) >= 4 and sys.argv[1] == 'check':
        check(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)
