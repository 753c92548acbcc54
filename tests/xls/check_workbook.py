#!/usr/bin/python3
"""Reads a workbook back with two independent readers and compares it with expectations.

Usage: check_workbook.py OUT.xls EXPECT.json
  xlrd (formatting_info=True): values, font bold and colour, row heights, merges, comments, links.
  gnumeric's ssconvert: must print nothing on stderr; values, comments, merges and chart ranges.
Prints one line per difference and exits 1 when there is any.
"""
import gzip, json, os, re, subprocess, sys, tempfile
import xml.etree.ElementTree as ET
import xlrd

def cellname(r, c):  # 0-based
    s = ''
    c += 1
    while c:
        c, m = divmod(c - 1, 26)
        s = chr(65 + m) + s
    return '%s%d' % (s, r + 1)

def parse(name):
    m = re.fullmatch(r'([A-Z]+)(\d+)', name)
    c = 0
    for ch in m.group(1):
        c = c * 26 + ord(ch) - 64
    return int(m.group(2)) - 1, c - 1

def rangename(r1, r2, c1, c2):  # xlrd's half-open ranges
    return '%s:%s' % (cellname(r1, c1), cellname(r2 - 1, c2 - 1))

def same(a, b):
    if isinstance(b, (int, float)) and isinstance(a, (int, float)):
        return abs(a - b) < 1e-9
    return a == b

def check_xlrd(path, exp, fail):
    book = xlrd.open_workbook(path, formatting_info=True)
    sh = book.sheet_by_index(0)
    for name, want in exp.get('cells', {}).items():
        r, c = parse(name)
        inside = r < sh.nrows and c < sh.ncols
        value = sh.cell_value(r, c) if inside else ''
        if want.get('empty'):
            if value not in ('', None):
                fail('xlrd %s: expected empty, got %r' % (name, value))
            continue
        if 'v' in want and not same(value, want['v']):
            fail('xlrd %s: value %r, expected %r' % (name, value, want['v']))
        if not inside:
            continue
        font = book.font_list[book.xf_list[sh.cell_xf_index(r, c)].font_index]
        if 'bold' in want and (font.weight >= 700) != want['bold']:
            fail('xlrd %s: bold %s, expected %s' % (name, font.weight >= 700, want['bold']))
        if 'rgb' in want:
            rgb = book.colour_map.get(font.colour_index)
            if list(rgb or []) != want['rgb']:
                fail('xlrd %s: font colour %r, expected %r' % (name, rgb, want['rgb']))
    if 'nrows' in exp and sh.nrows != exp['nrows']:
        fail('xlrd: %d rows, expected %d' % (sh.nrows, exp['nrows']))
    for row, height in exp.get('heights', {}).items():
        info = sh.rowinfo_map.get(int(row) - 1)
        if info is None or info.height != height:
            fail('xlrd: row %s height %r, expected %r' % (row, info and info.height, height))
    if 'merged' in exp:
        got = sorted(rangename(*m) for m in sh.merged_cells)
        if got != sorted(exp['merged']):
            fail('xlrd: merged %r, expected %r' % (got, sorted(exp['merged'])))
    if 'notes' in exp:
        got = {cellname(r, c): [n.author, n.text] for (r, c), n in sh.cell_note_map.items()}
        if got != exp['notes']:
            fail('xlrd: notes %r, expected %r' % (got, exp['notes']))
    for name, want in exp.get('otherSheets', {}).items():   # {sheet: {cell: text}}
        other = book.sheet_by_name(name)
        for cell, text in want.items():
            r, c = parse(cell)
            if other.cell_value(r, c) != text:
                fail('xlrd %s!%s: value %r, expected %r' % (name, cell, other.cell_value(r, c), text))
    if 'names' in exp:
        got = {n.name: rangename(*n.area2d()[1:]) for n in book.name_obj_list if n.name in exp['names']}
        if got != exp['names']:
            fail('xlrd: names %r, expected %r' % (got, exp['names']))
    if 'links' in exp:
        got = {cellname(h.frowx, h.fcolx): h.url_or_path.rstrip('\x00') for h in sh.hyperlink_list}
        if got != exp['links']:
            fail('xlrd: links %r, expected %r' % (got, exp['links']))

NS = {'gnm': 'http://www.gnumeric.org/v10.dtd'}
ROOTS = {}

def root_of(sheet):
    return ROOTS[id(sheet)]

def gnumeric_sheet(path, fail):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, 'out.gnumeric')
        run = subprocess.run(['ssconvert', path, out], capture_output=True, text=True)
        if run.returncode != 0 or run.stderr.strip():
            fail('ssconvert: exit %d, stderr %r' % (run.returncode, run.stderr.strip()))
            return None
        root = ET.fromstring(gzip.open(out).read())
        sheet = root.find('gnm:Sheets/gnm:Sheet', NS)
        ROOTS[id(sheet)] = root
        return sheet

def chart_box(sheet):  # top and height in points
    graph = next(sheet.iter('{%s}SheetObjectGraph' % NS['gnm']))
    x, y, w, h = map(float, graph.get('ObjectOffset').split())
    return y, h

def check_gnumeric(path, exp, fail):
    ns = NS
    sheet = gnumeric_sheet(path, fail)
    if sheet is None:
        return
    if 'chartMovedFrom' in exp:   # [template, points]: the chart's top moved down by that much
        before = gnumeric_sheet(exp['chartMovedFrom'][0], fail)
        (top, height), (top0, height0) = chart_box(sheet), chart_box(before)
        # ssconvert gives a chart's top and height in whole points, each rounded from the rows'
        # heights and the anchor's 1/256 of its row: a difference of two of them is off by up to
        # one point, still far less than the one row (12.75 pt) that a wrong anchor would move.
        if abs(top - top0 - exp['chartMovedFrom'][1]) >= 1 or abs(height - height0) >= 1:
            fail('ssconvert: chart moved %.2f pt and grew %.2f pt, expected %.2f and 0'
                 % (top - top0, height - height0, exp['chartMovedFrom'][1]))
    # A formula used again elsewhere is written once and then referred to by ExprID.
    # Its text is relative to the first cell: shift its relative rows to the cell that reuses it.
    cells, shared = {}, {}
    for c in sheet.iter('{%s}Cell' % ns['gnm']):
        row, text = int(c.get('Row')), c.text or ''
        if c.get('ExprID'):
            first_row, first_text = shared.setdefault(c.get('ExprID'), (row, text))
            if not text:
                delta = row - first_row
                text = re.sub(r'(?<![$A-Za-z])([A-Z]{1,2})(\d+)',
                              lambda m: m.group(1) + str(int(m.group(2)) + delta), first_text)
        cells[cellname(row, int(c.get('Col')))] = text
    for name, want in exp.get('cells', {}).items():
        if 'formula' in want:
            if cells.get(name, '').upper() != want['formula'].upper():
                fail('ssconvert %s: formula %r, expected %r' % (name, cells.get(name), want['formula']))
        elif 'v' in want:
            v = want['v']
            text = ('%d' % v if float(v).is_integer() else repr(v)) if isinstance(v, (int, float)) else v
            if cells.get(name, '') != text:
                fail('ssconvert %s: value %r, expected %r' % (name, cells.get(name), text))
        if want.get('empty') and cells.get(name, ''):
            fail('ssconvert %s: expected empty, got %r' % (name, cells[name]))
    if 'merged' in exp:
        got = sorted(m.text for m in sheet.iter('{%s}Merge' % ns['gnm']))
        if got != sorted(exp['merged']):
            fail('ssconvert: merged %r, expected %r' % (got, sorted(exp['merged'])))
    if 'notes' in exp:
        # An empty text is written without its attribute.
        comments = [(c.get('ObjectBound'), [c.get('Author', ''), c.get('Text', '')])
                    for c in sheet.iter('{%s}CellComment' % ns['gnm'])]
        got = dict(comments)
        if len(got) != len(comments):
            fail('ssconvert: more than one comment on a cell: %r' % sorted(c for c, _ in comments))
        if got != exp['notes']:
            fail('ssconvert: notes %r, expected %r' % (got, exp['notes']))
    if 'names' in exp:
        got = {n.findtext('gnm:name', namespaces=ns): (n.findtext('gnm:value', namespaces=ns) or '').replace('$', '')
               for n in root_of(sheet).iter('{%s}Name' % ns['gnm']) if n.findtext('gnm:name', namespaces=ns) in exp['names']}
        want = {k: 'Dados!' + v for k, v in exp['names'].items()}
        if got != want:
            fail('ssconvert: names %r, expected %r' % (got, want))
    if 'pageBreaks' in exp:   # rows that start a new page
        got = [int(b.get('pos')) + 1 for b in sheet.iter('{%s}break' % ns['gnm'])]
        if got != exp['pageBreaks']:
            fail('ssconvert: page breaks before rows %r, expected %r' % (got, exp['pageBreaks']))
    if 'conditional' in exp:
        got = sorted(rangename(int(r.get('startRow')), int(r.get('endRow')) + 1, int(r.get('startCol')), int(r.get('endCol')) + 1)
                     for r in sheet.iter('{%s}StyleRegion' % ns['gnm']) if r.find('.//gnm:Condition', ns) is not None)
        if got != sorted(exp['conditional']):
            fail('ssconvert: conditional formats on %r, expected %r' % (got, exp['conditional']))
    if 'chart' in exp:
        dims = [d.text or '' for d in sheet.iter() if d.tag.endswith('dimension')]
        for want in exp['chart']:
            if not any(want in d for d in dims):
                fail('ssconvert: chart range %r not among %r' % (want, dims))

CELLS = {0x0006, 0x00FD, 0x0203, 0x027E, 0x0201, 0x0205, 0x00BD, 0x00BE, 0x0204}

def read_records(path):
    """The Workbook stream's records in order: {offset: (sid, payload)}."""
    import struct
    import xlrd.compdoc
    data = xlrd.compdoc.CompDoc(open(path, 'rb').read()).get_named_stream('Workbook')
    at, recs = 0, {}
    while at + 4 <= len(data):
        sid, size = struct.unpack_from('<HH', data, at)
        recs[at] = (sid, data[at + 4:at + 4 + size])
        at += 4 + size
    return recs

def sheet_drawings(recs):
    """Per sheet substream, its drawing: the MSODRAWING payloads joined (one escher tree);
    embedded charts' own substreams are left out."""
    drawings, depth = [], 0
    for sid, body in recs.values():
        if sid == 0x0809:
            depth += 1
            if depth == 1:
                drawings.append(b'')
        elif sid == 0x00EC and depth == 1:
            drawings[-1] += body
        elif sid == 0x000A:
            depth -= 1
    return drawings[1:]

def shape_anchors(escher):
    """(top row, bottom row, left column, right column) of every shape anchored to cells."""
    import struct
    out = []
    def walk(at, end):
        while at + 8 <= end:
            verinst, kind, length = struct.unpack_from('<HHI', escher, at)
            if verinst & 0xF == 0xF:
                walk(at + 8, at + 8 + length)
            elif kind == 0xF010 and length >= 18:
                _, left, _, top, _, right, _, bottom, _ = struct.unpack_from('<9H', escher, at + 8)
                out.append((top, bottom, left, right))
            at += 8 + length
    walk(0, len(escher))
    return out

def check_structure(path, fail):
    """The offsets the engine regenerates: BOUNDSHEET -> BOF, INDEX -> DBCELL -> ROW -> first
    cells, INDEX -> DEFCOLWIDTH, EXTSST -> SST pieces. Readers above ignore them; Excel uses them.
    And every shape's anchor on its sheet: top row above its bottom row (Gnumeric writes the
    top of a comment on row 1 as row "-1", 0xFFFF)."""
    import struct
    recs = read_records(path)
    for drawing in sheet_drawings(recs):
        for top, bottom, left, right in shape_anchors(drawing):
            if (top > bottom and top != 0xFFFF) or left > right:
                fail('structure: a shape anchored on rows %d..%d, columns %d..%d' % (top + 1, bottom + 1, left + 1, right + 1))
    sid_at = lambda pos: recs.get(pos, (None,))[0]
    for pos, (sid, body) in recs.items():
        if sid == 0x0085 and sid_at(struct.unpack_from('<I', body)[0]) != 0x0809:
            fail('structure: BOUNDSHEET does not point at a BOF')
        if sid == 0x00FF:
            for i in range(2, len(body), 8):
                ib, cb = struct.unpack_from('<IH', body, i)
                if sid_at(ib - cb) not in (0x00FC, 0x003C):
                    fail('structure: EXTSST bucket at %d does not land in the SST' % ib)
        if sid != 0x020B:
            continue
        ibxf = struct.unpack_from('<I', body, 12)[0]
        if sid_at(ibxf) != 0x0055:
            fail('structure: INDEX does not point at DEFCOLWIDTH')
        for i in range(16, len(body), 4):
            db = struct.unpack_from('<I', body, i)[0]
            if sid_at(db) != 0x00D7:
                fail('structure: INDEX entry does not point at a DBCELL')
                continue
            dbody = recs[db][1]
            first_row = db - struct.unpack_from('<I', dbody)[0]
            rows = []
            p = first_row
            while sid_at(p) == 0x0208:
                rows.append(struct.unpack_from('<H', recs[p][1])[0])
                p += 4 + len(recs[p][1])
            if not rows:
                fail('structure: DBCELL does not point back at a ROW')
                continue
            cur = first_row + 20
            for n, row in enumerate(rows):
                off = struct.unpack_from('<H', dbody, 4 + 2 * n)[0]
                if off == 0 and n > 0:
                    continue
                cur += off
                if sid_at(cur) not in CELLS or struct.unpack_from('<H', recs[cur][1])[0] != row:
                    fail('structure: DBCELL offset for row %d does not reach its first cell' % (row + 1))
                    break

def check_all(path, exp, fail):
    """Every check; a reader that cannot read the file at all is a difference too."""
    checks = [('structure', lambda: check_structure(path, fail)), ('xlrd', lambda: check_xlrd(path, exp, fail)),
              ('ssconvert', lambda: check_gnumeric(path, exp, fail))]
    for name, check in checks:
        try:
            check()
        except Exception as e:
            fail('%s: cannot read the file: %s: %s' % (name, type(e).__name__, e))

def main():
    path, expect = sys.argv[1], sys.argv[2]
    exp = json.load(open(expect, encoding='utf-8'))
    problems = []
    check_all(path, exp, problems.append)
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)

if __name__ == '__main__':
    main()
