"""Reading and writing the content sources: table definitions, row files and table lists.

The layout is described in payloads/content/README.md; this module is its executable form, used
by the demonstration content generator and by the consistency check.
"""
import re

NULL = "\\N"

# SQL column type of a table definition -> field type of the data packet.
_SIZED = {"char": "string", "varchar": "string", "nvarchar": "widestring"}
_PLAIN = {
    "int": "integer",
    "bit": "boolean",
    "float": "float",
    "datetime": "datetime",
    "text": "memo",
    "ntext": "widememo",
    "image": "blob",
}

_COLUMN = re.compile(r"^\t(\w+) (\w+)(?:\((\d+)\))?( IDENTITY\(1,1\))? (NOT NULL|NULL)(.*?),?$")
_INDEX = re.compile(
    r"^(?:CREATE|Create) (?:(UNIQUE) |(?:CLUSTERED|NONCLUSTERED) )?(?:INDEX|Index) (\w+) (?:ON|on) (\w+)\((.+)\)$"
)


class ContentError(Exception):
    pass


class Column:
    def __init__(self, name, sql_type, width, identity, not_null, rest):
        self.name = name
        self.sql_type = sql_type
        self.width = width
        self.identity = identity
        self.not_null = not_null
        self.primary_key = "PRIMARY KEY" in rest

    @property
    def packet_type(self):
        if self.identity:
            return "autoinc"
        if self.sql_type in _SIZED:
            return "%s(%d)" % (_SIZED[self.sql_type], self.width)
        return _PLAIN[self.sql_type]


class TableDefinition:
    def __init__(self, name, columns, primary_key, indexes, text):
        self.name = name
        self.columns = columns
        self.primary_key = primary_key
        self.indexes = indexes
        self.text = text


def parse_definition(text):
    """A table definition file: CREATE TABLE, then optionally an empty line and index lines."""
    if not text.endswith("\n") or text.endswith("\n\n"):
        raise ContentError("a definition ends with exactly one line break")
    lines = text[:-1].split("\n")
    head = re.match(r"^CREATE TABLE (\w+) \($", lines[0])
    if not head:
        raise ContentError("first line is not 'CREATE TABLE <name> ('")
    name = head.group(1)
    try:
        close = lines.index(")")
    except ValueError:
        raise ContentError("%s: no closing ')' line" % name)
    columns, primary_key = [], []
    for line in lines[1:close]:
        constraint = re.match(r"^\tCONSTRAINT PK_%s PRIMARY KEY \((.+)\)$" % name, line)
        if constraint:
            primary_key = [c.strip() for c in constraint.group(1).split(",")]
            continue
        m = _COLUMN.match(line)
        if not m or (m.group(2) in _SIZED) != (m.group(3) is not None):
            raise ContentError("%s: unreadable column line %r" % (name, line))
        if m.group(2) not in _SIZED and m.group(2) not in _PLAIN:
            raise ContentError("%s: column type %s is not one of the portable types" % (name, m.group(2)))
        column = Column(m.group(1), m.group(2), int(m.group(3) or 0), bool(m.group(4)),
                        m.group(5) == "NOT NULL", m.group(6))
        if column.primary_key:
            primary_key = [column.name]
        columns.append(column)
    if not columns:
        raise ContentError("%s: no columns" % name)
    if len({c.name.lower() for c in columns}) != len(columns):
        raise ContentError("%s: a column name is repeated" % name)
    rest = lines[close + 1:]
    indexes = []
    if rest:
        if rest[0] != "" or len(rest) < 2:
            raise ContentError("%s: the index lines follow one empty line" % name)
        for line in rest[1:]:
            m = _INDEX.match(line)
            if not m or m.group(3) != name:
                raise ContentError("%s: unreadable index line %r" % (name, line))
            indexes.append((m.group(2), bool(m.group(1)), [c.split()[0] for c in m.group(4).split(",")]))
    return TableDefinition(name, columns, primary_key, indexes, text[:-1])


def create_table_sql(definition):
    """The CreateTableSQL memo of the master packet: the definition with CR LF line breaks."""
    return definition.text.replace("\n", "\r\n")


# Row files -----------------------------------------------------------------------------------

_UNESCAPE = {"\\": "\\", "t": "\t", "n": "\n", "r": "\r"}
_ESCAPE = {"\\": "\\\\", "\t": "\\t", "\n": "\\n", "\r": "\\r"}


def escape(value):
    if value is None:
        return NULL
    return "".join(_ESCAPE.get(ch, ch) for ch in value)


def unescape(field):
    if field == NULL:
        return None
    out, i = [], 0
    while i < len(field):
        ch = field[i]
        if ch == "\\":
            nxt = field[i + 1] if i + 1 < len(field) else ""
            if nxt not in _UNESCAPE:
                raise ContentError("unknown escape \\%s" % nxt)
            out.append(_UNESCAPE[nxt])
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def read_rows(path):
    """A row file: a header of name:type fields, then one line per row; values as text or None."""
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    if text.startswith("\ufeff") or "\r" in text:
        raise ContentError("%s: UTF-8 without byte-order mark and with LF line breaks only" % path)
    if not text.endswith("\n"):
        raise ContentError("%s: the last line ends with a line break" % path)
    lines = text[:-1].split("\n")
    header = []
    for field in lines[0].split("\t"):
        name, _, packet_type = field.partition(":")
        header.append((name, packet_type))
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        fields = line.split("\t")
        if len(fields) != len(header):
            raise ContentError("%s:%d: %d values for %d columns" % (path, number, len(fields), len(header)))
        try:
            rows.append([unescape(f) for f in fields])
        except ContentError as e:
            raise ContentError("%s:%d: %s" % (path, number, e))
    return header, rows


def write_rows(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join("%s:%s" % column for column in header) + "\n")
        for row in rows:
            f.write("\t".join(escape(v) for v in row) + "\n")


def header_of(definition):
    return [(c.name, c.packet_type) for c in definition.columns]


# Value checks --------------------------------------------------------------------------------

_INTEGER = re.compile(r"^-?\d+$")
_FLOAT = re.compile(r"^-?\d+(\.\d+)?$")
_DATETIME = re.compile(r"^\d{4}-\d\d-\d\d( \d\d:\d\d:\d\d)?$")
_HEX = re.compile(r"^([0-9a-f]{2})*$")


def value_problem(packet_type, value):
    """Why a value does not fit its field type, or None."""
    kind, _, width = packet_type.partition("(")
    if kind in ("integer", "autoinc"):
        if not _INTEGER.match(value) or not -2**31 <= int(value) < 2**31:
            return "not an integer"
    elif kind == "boolean":
        if value not in ("0", "1"):
            return "not 0 or 1"
    elif kind == "float":
        if not _FLOAT.match(value):
            return "not a decimal number"
    elif kind == "datetime":
        if not _DATETIME.match(value):
            return "not a date"
    elif kind == "blob":
        if not _HEX.match(value):
            return "not lower-case hexadecimal bytes"
    elif kind == "string":
        if len(value.encode("gbk")) > int(width[:-1]):
            return "longer than %s bytes" % width[:-1]
    elif kind == "widestring":
        if len(value.encode("utf-16-le")) // 2 > int(width[:-1]):
            return "longer than %s characters" % width[:-1]
    elif kind not in ("memo", "widememo"):
        return "unknown field type %s" % packet_type
    return None


# Table lists ---------------------------------------------------------------------------------


def read_list(path):
    """A table list: name, definition file and row file per line, separated by tabs."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3:
                raise ContentError("%s:%d: expected name, definition and rows" % (path, number))
            entries.append(tuple(fields))
    return entries
