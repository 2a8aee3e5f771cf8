"""The product content sources under payloads/content: complete, consistent, and loadable.

Run by ctest with the hexkit path as first argument, which these checks do not need.
"""
import base64
import collections
import datetime
import filecmp
import os
import re
import sqlite3
import sys
import tempfile
import unittest

sys.argv.pop(1)
sys.dont_write_bytecode = True
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "payloads", "content")
sys.path.insert(0, os.path.join(CONTENT, "tools"))
import content_format as cf  # noqa: E402
import make_sample  # noqa: E402

XTCS_KEYS = (
    "ACCESSORYID BASEDATAID BOMNODEID CATEGORYID CROSSTABLE1_UPDATE CROSSTABLE2_UPDATE DATAID DATATYPEID DELOLT "
    "DEPTID DIYTABLEID DVID ENTERID ENTFLOWID FAID FIELDID FLOWID FLOWLINKID FLOWPOSTID FORMULAID GRIDID GVARID "
    "LANGFLAG MSID NAVIID NAVIITEM NAVITABID OPERID PICID PUBID QXID REPFORMATID REPORTID ROLEID RULEID RULEVALUEID "
    "SMSID SRCID TASKID TO_MULTISHEET_UPDATE VER5.8").split()
SEED_COUNTS = {"tabCAdminR": 46, "tabDataRule": 52, "tabDataType": 20, "tabDIYTable": 16, "tabDIYTableField": 112,
               "tabFunctions": 81, "tabRepToolBtnT": 37, "tabXTCS": 41}
RECORD_COLUMNS = ["RepID", "FillDate", "ModifyDate", "DeptID", "OperID", "sDesc", "bIsFinish", "bLocked",
                  "bCanViewWhenNoFinished", "OperID2", "dUpdate2"]
FUNCTIONS = ["GetSeasonFirst", "GetSeasonLast", "GetMonthFirst", "GetMonthLast", "GetYM", "GetYS", "GetPriorY",
             "GetPriorS", "GetPriorM", "DateToFormatStr", "DateTimeToFormatStr2", "GetTimeStr", "GetSubString",
             "GetDateFromYMD", "BarCode", "MoneyToChinese", "PY", "GetGlobalVar"]
TWO_BLANK_FUNCTIONS = ["DateTimeToFormatStr", "CompareDateTime"]
STATEMENT_KINDS = [  # first words of a batch -> how many batches the script has of that kind
    ("ALTER TABLE", 521), ("INSERT", 305), ("UPDATE", 115), ("CREATE TABLE", 64), ("CREATE UNIQUE INDEX", 53),
    ("DROP INDEX", 36), ("CREATE INDEX", 28), ("CREATE CLUSTERED INDEX|CREATE NONCLUSTERED INDEX", 3),
    ("CREATE VIEW", 22), ("CREATE FUNCTION|CREATE  FUNCTION", 20), ("DROP TABLE", 17), ("DROP VIEW", 14),
    ("ALTER VIEW", 12), ("SELECT", 10), ("DELETE", 7), ("DECLARE", 4), ("TRUNCATE", 3), ("DROP FUNCTION", 1),
    ("EXECUTE", 1)]


def path(relative):
    return os.path.join(CONTENT, relative)


class ContentSet:
    """One master content file's tables: definitions and rows, in list order."""

    def __init__(self, list_name):
        self.entries = cf.read_list(path(list_name))
        self.definitions, self.rows, self.headers = {}, {}, {}
        for name, definition, rows in self.entries:
            with open(path(definition), encoding="utf-8", newline="") as f:
                self.definitions[name] = cf.parse_definition(f.read())
            self.headers[name], self.rows[name] = cf.read_rows(path(rows))

    @property
    def names(self):
        return [e[0] for e in self.entries]

    def records(self, name):
        columns = [h[0] for h in self.headers[name]]
        return [dict(zip(columns, r)) for r in self.rows[name]]


def split_batches(text):
    """The change script's batches, as the installer splits them."""
    text = "\r\n".join(text.splitlines())
    text = text.replace("\r\n", " ").replace("\t", " ").replace("<go>", "\r\n").strip()
    return text.split("\r\n")


def to_sqlite(statement):
    """The T-SQL forms of the content that SQLite writes differently."""
    return re.sub(r"^Create (NON)?CLUSTERED Index", "CREATE INDEX", statement)


def sql_literals(text):
    """The values of a VALUES list: None, numbers as text, strings without their quotes."""
    values = []
    for m in re.finditer(r"\s*(?:(NULL)|N?'((?:[^']|'')*)'|(-?\d+(?:\.\d+)?))\s*(?:,|$)", text):
        values.append(None if m.group(1) else m.group(2).replace("''", "'") if m.group(2) is not None else m.group(3))
    return values


def date_literal(value):
    """A datetime literal of the script (yyyymmdd, language-neutral) in the row files' form."""
    return value and "%s-%s-%s%s" % (value[:4], value[4:6], value[6:8], value[8:])


def split_top_level(text):
    parts, depth, current = [], 0, ""
    for ch in text:
        depth += ch == "("
        depth -= ch == ")"
        if ch == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    return parts + [current.strip()] if current.strip() else parts


def parse_column(text):
    """name, type, width, NOT NULL of a column definition in either bracketed or plain style."""
    m = re.match(r"^\[?(\w+)\]? \[?(\w+)\]?(?: ?\((\d+)\))?(?: IDENTITY ?\(1, ?1\))?(?: (NOT NULL|NULL))?", text, re.I)
    return m.group(1), m.group(2).lower(), int(m.group(3) or 0), (m.group(4) or "").upper() == "NOT NULL"


def to_sqlite_dml(batch):
    batch = re.sub(r"(?<![\w'])N'", "'", batch)
    batch = re.sub(r"DATEDIFF\((\w+),", r"DATEDIFF('\1',", batch)
    return re.sub(r"^truncate table (\w+)$", r"delete from \1", batch, flags=re.I)


def datediff(unit, start, end):
    if start is None or end is None:
        return None
    seconds = {"minute": 60, "hour": 3600, "day": 86400}[unit]
    return int((datetime.datetime.fromisoformat(end) - datetime.datetime.fromisoformat(start)).total_seconds()
               // seconds)


def snapshot(db):
    names = [r[0] for r in db.execute("select name from sqlite_master where type = 'table'")]
    return {n: sorted(map(repr, db.execute("select * from %s" % n).fetchall())) for n in names}


def load_sqlite(content):
    db = sqlite3.connect(":memory:")
    db.create_function("DATEDIFF", 3, datediff)
    for name in content.names:
        definition = content.definitions[name]
        table, _, indexes = definition.text.partition("\n\n")
        db.execute(table)
        for line in indexes.split("\n") if indexes else []:
            db.execute(to_sqlite(line))
        kinds = [t.partition("(")[0] for _, t in content.headers[name]]
        converters = {"integer": int, "autoinc": int, "boolean": int, "float": float, "blob": bytes.fromhex}
        values = [[None if v is None else converters.get(k, str)(v) for v, k in zip(row, kinds)]
                  for row in content.rows[name]]
        if values:
            db.executemany("INSERT INTO %s VALUES (%s)" % (name, ",".join("?" * len(kinds))), values)
    return db


class ContentSources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.seed = ContentSet("seed.list")
        cls.sample = ContentSet("sample.list")
        with open(path("DbRoutines.sql"), encoding="utf-8", newline="") as f:
            cls.script = f.read()

    def test_shipped_files_and_their_sources(self):
        with open(path("shipped.list"), encoding="utf-8") as f:
            shipped = [line.rstrip("\n").split("\t") for line in f]
        self.assertEqual(shipped, [["SeedData.dat", "master", "seed.list"], ["SampleData.dat", "master", "sample.list"],
                                   ["Formulary.dat", "packet", "seed/tabFunctions.tsv"],
                                   ["DbRoutines.sql", "script", "DbRoutines.sql"]])

    def test_seed_holds_the_107_tables_in_name_order(self):
        names = self.seed.names
        self.assertEqual(len(names), 107)
        self.assertEqual(names, sorted(names, key=str.lower))
        self.assertEqual(names[:3], ["tabAppPrint", "tabAutoBM", "tabAutoFill"])
        self.assertEqual(names[-4:], ["tabXTCS", "tabXTOtherSetting", "tabXTPIC", "tabXTSM"])
        for name, definition, _ in self.seed.entries:
            self.assertEqual(self.seed.definitions[name].name, name)

    def test_sample_holds_259_tables_the_seed_list_without_table_one_and_153_user_tables(self):
        names = self.sample.names
        self.assertEqual(len(names), 259)
        self.assertEqual(names, sorted(names, key=str.lower))
        system = [n for n in names if n in self.seed.definitions]
        self.assertEqual(system, [n for n in self.seed.names if n != "tabDIYTable1"])
        user = [n for n in names if n not in self.seed.definitions]
        self.assertEqual(len(user), 153)
        self.assertTrue(all(re.match(r"^tabDIYTable\d+$", n) for n in user))
        for name, definition, _ in self.sample.entries:
            if name in self.seed.definitions:
                self.assertEqual(definition, "tables/%s.sql" % name)

    def test_rows_match_their_columns_and_types(self):
        for content in (self.seed, self.sample):
            for name in content.names:
                definition = content.definitions[name]
                self.assertEqual(content.headers[name], cf.header_of(definition), name)
                key_positions = [i for i, c in enumerate(definition.columns) if c.name in definition.primary_key]
                keys = set()
                for row in content.rows[name]:
                    for value, column in zip(row, definition.columns):
                        if value is None:
                            self.assertFalse(column.not_null, "%s.%s is null" % (name, column.name))
                        else:
                            problem = cf.value_problem(column.packet_type, value)
                            self.assertIsNone(problem, "%s.%s %r: %s" % (name, column.name, value, problem))
                    if key_positions:
                        key = tuple(row[i] for i in key_positions)
                        self.assertNotIn(key, keys, "%s: primary key %s repeated" % (name, key))
                        keys.add(key)
                if any(c.identity for c in definition.columns):
                    self.assertEqual(content.rows[name], [], "%s: identity columns cannot take copied rows" % name)

    def test_seed_rows_in_25_tables(self):
        filled = {n: len(r) for n, r in self.seed.rows.items() if r}
        self.assertEqual(len(filled), 25)
        for name, count in SEED_COUNTS.items():
            self.assertEqual(filled.get(name), count, name)

    def test_66_seed_tables_have_index_lines(self):
        self.assertEqual(sum(1 for d in self.seed.definitions.values() if d.indexes), 66)
        for definition in self.seed.definitions.values():
            memo = cf.create_table_sql(definition)
            self.assertNotIn("\n", memo.replace("\r\n", ""))
            table, _, indexes = memo.partition("\r\n\r\n")
            self.assertTrue(table.startswith("CREATE TABLE %s (" % definition.name) and table.endswith(")"))
            self.assertEqual(len(indexes.split("\r\n")) if indexes else 0, len(definition.indexes))

    def test_version_and_parameter_keys(self):
        for content in (self.seed, self.sample):
            rows = content.rows["tabXTCS"]
            self.assertEqual(sorted(r[0] for r in rows), sorted(XTCS_KEYS))
            self.assertIn(["VER5.8", "1", ""], rows)
            self.assertEqual([r[0] for r in rows if r[0].startswith("VER")], ["VER5.8"])

    def test_sample_counters_cover_the_numbers_in_use(self):
        counters = {r[0]: int(r[1]) for r in self.sample.rows["tabXTCS"] if r[1].isdigit()}
        used = {"DATAID": ("tabRepData", "DataID"), "REPORTID": ("tabReport", "RepID"),
                "FORMULAID": ("tabFormula", "FormulaID"), "TASKID": ("tabFlowTask", "TaskID"),
                "OPERID": ("tabOperator", "OperID"), "FLOWID": ("tabFlow", "FlowID")}
        for key, (table, column) in used.items():
            self.assertEqual(counters[key], max(int(r[column]) for r in self.sample.records(table)), key)
        tabs = [int(r["tabID"]) for r in self.sample.records("tabDIYTable") if int(r["tabID"]) < 999998000]
        self.assertEqual(counters["DIYTABLEID"], max(tabs))
        self.assertEqual(counters["FIELDID"], max(int(r["fieldID"]) for r in self.sample.records("tabDIYTableField")))

    def test_formulary_is_the_catalogue_with_the_columns_of_tabFunctions(self):
        header, rows = cf.read_rows(path("seed/tabFunctions.tsv"))
        self.assertEqual(header, [("CatID", "integer"), ("FuncName", "widestring(200)"), ("FuncSQL", "string(130)"),
                                  ("sDesc", "widestring(400)"), ("iOrd", "integer")])
        self.assertEqual(len(rows), 81)
        self.assertEqual(self.sample.rows["tabFunctions"], rows)

    def test_diy_tables_match_their_field_definitions(self):
        for content in (self.seed, self.sample):
            types = {r["DataTypeID"]: (r["sSQLType"], r["iLen"]) for r in content.records("tabDataType")}
            fields = collections.defaultdict(list)
            for f in content.records("tabDIYTableField"):
                fields[f["tabID"]].append(f)
            tables = {t["tabID"]: t for t in content.records("tabDIYTable")}
            for name in content.names:
                m = re.match(r"^tabDIYTable(\d+)$", name)
                if not m:
                    continue
                self.assertIn(m.group(1), tables, name)
                columns = content.definitions[name].columns
                names = [c.name for c in columns]
                self.assertEqual(names[:2], ["ID", "iOrd"], name)
                own = sorted(fields[m.group(1)], key=lambda f: int(f["iOrd"]))
                expected = [("F" + f["fieldID"], types[f["DataTypeID"]][0],
                             int(f["iLen"]) if types[f["DataTypeID"]][0].endswith("char") else 0) for f in own]
                record = names[2:13] == RECORD_COLUMNS
                actual = [(c.name, c.sql_type, c.width) for c in columns[13 if record else 2:]]
                self.assertEqual(actual, expected, name)

    def test_main_tables_carry_the_record_columns_of_their_records(self):
        uses = collections.defaultdict(set)
        for use in self.sample.records("tabRepDetailTable"):
            uses["tabDIYTable" + use["dtID"]].add(use["tType"])
        records = {r["DataID"]: r for r in self.sample.records("tabRepData")}
        for name in self.sample.names:
            if name not in uses:
                continue
            definition = self.sample.definitions[name]
            columns = [c.name for c in definition.columns]
            index_names = [i[0] for i in definition.indexes]
            if uses[name] == {"0"}:
                self.assertEqual(columns[2:13], RECORD_COLUMNS, name)
                self.assertEqual(index_names, [name + "_ID", "I_%s_FVR" % name])
                for row in self.sample.records(name):
                    record = records[row["ID"]]
                    self.assertEqual([row[c] for c in RECORD_COLUMNS], [record[c] for c in RECORD_COLUMNS], name)
            elif definition.indexes:
                self.assertEqual(definition.indexes, [(name + "_ID", False, ["ID", "iOrd"])], name)

    def test_records_in_a_flow_are_marked_as_such(self):
        waiting = {r["DataID"] for r in self.sample.records("tabFlowPostS")}
        self.assertTrue(waiting)
        for record in self.sample.records("tabRepData"):
            self.assertEqual(record["bIsFinish"] == "-", record["DataID"] in waiting, record["DataID"])

    def test_formula_table_tags_are_those_the_formula_upgrade_computes(self):
        report_tables = collections.defaultdict(list)
        for use in self.sample.records("tabRepDetailTable"):
            report_tables[use["RepID"]].append(use["dtID"])
        rules = [r for r in self.sample.records("tabFillRule") if r["SrcFieldSQL"]]
        checked = unchanged = 0
        for formula in self.sample.records("tabFormula"):
            if formula["FormulaType"] not in ("0", "-2") or int(formula["FormulaID"]) <= 0:
                continue
            own = [r for r in rules if r["FormulaID"] == formula["FormulaID"]]
            text = ",".join(r["SrcFieldSQL"] for r in own) + ",tab?DIYTable%s.F" % (own[0]["TabID"] if own else 0)
            text += "," + (formula["sWhereSQL"] or "")
            ids = ",".join(t for t in report_tables[formula["RepID"]] if "tab?DIYTable%s." % t in text)
            if ids:
                other = formula["sOther"] or ""
                m = re.search(r"<tab>.*?</tab>", other)
                upgraded = (other[:m.start()] if m else other) + "<tab>%s</tab>" % ids + (other[m.end():] if m else "")
                self.assertEqual(other, upgraded, formula["FormulaID"])
                checked += 1
            else:
                self.assertNotIn("<tab>", formula["sOther"] or "")
                unchanged += 1
        self.assertGreater(checked, 30)
        self.assertGreater(unchanged, 0)

    def test_derived_and_inner_tables_build_over_the_sample(self):
        db = load_sqlite(self.sample)
        derived = db.execute("select b.bBase,b.tabID,b.sOriTabName,b.tabName,a.tType from tabRepDetailTable a,"
                             "tabDIYTable b where a.dtID=b.tabID").fetchall()
        built = set()
        for base, tab_id, source, _, ttype in derived:
            if str(base) != "0" or not source:
                continue
            fields = db.execute("Select sOriFieldName, fieldID from tabDIYTableField Where tabID=? Order by iOrd",
                                (tab_id,)).fetchall()
            for drop in ("Drop Table", "Drop View"):
                try:
                    db.execute("%s tabDIYTable%d" % (drop, tab_id))
                except sqlite3.OperationalError:
                    pass
            leading = " ID,iOrd, " + (",".join(RECORD_COLUMNS) + ", " if ttype == "0" else "")
            columns = "".join(", [%s] F%d" % f for f in fields)[1:]
            db.execute(" Create View tabDIYTable%d As Select %s%s from %s" % (tab_id, leading, columns, source))
            built.add(tab_id)
        self.assertGreaterEqual(len(built), 5)
        codes = db.execute("Select iTabID, sCode, iFormulaID from tabInnerTableCode").fetchall()
        self.assertTrue(any("\r\n" in c[1] for c in codes))
        by_table = collections.OrderedDict()
        for tab_id, code, part in codes:
            by_table.setdefault(tab_id, []).append((base64.b64decode("".join(code.split())).decode("gbk"), part))
        for tab_id, parts in by_table.items():
            union = len(parts) > 1 or (parts[0][1] >= 1 and parts[0][1] != tab_id)
            for code, part in parts:
                self.assertTrue(code.startswith("Create View tabDIYTable%d As " % (part if union else tab_id)), code)
                db.execute(code)
            if union:
                db.execute("Create View tabDIYTable%d As %s" % (
                    tab_id, " UNION ALL ".join("Select * from tabDIYTable%d" % p for _, p in parts)))
        kinds = {"union": 0, "single": 0, "zero": 0, "one part": 0}
        for tab_id, parts in by_table.items():
            kinds["union" if len(parts) > 1 else "zero" if parts[0][1] == 0 else
                  "single" if parts[0][1] == tab_id else "one part"] += 1
            self.assertGreater(db.execute("select count(*) from tabDIYTable%d" % tab_id).fetchone()[0], 0, tab_id)
        self.assertTrue(all(kinds.values()), kinds)
        for tab_id in built:
            self.assertGreater(db.execute("select count(*) from tabDIYTable%d" % tab_id).fetchone()[0], 0, tab_id)
        first = next(iter(by_table))
        self.assertIn("tabDIYTable1 ", by_table[first][0][0], "the first inner table needs one built after it")

    def test_seed_loads_and_its_diy_tables_exist(self):
        db = load_sqlite(self.seed)
        for (tab_id,) in db.execute("select tabID from tabDIYTable where bBase <> 1").fetchall():
            db.execute("select * from tabDIYTable%d" % tab_id)
        self.assertEqual(db.execute("select count(*) from tabInnerTableCode").fetchone()[0], 0)

    def test_generator_reproduces_the_committed_demonstration_content(self):
        with tempfile.TemporaryDirectory() as out:
            make_sample.Demo(out).run()
            generated = ["sample.list"] + ["sample/" + f for f in os.listdir(os.path.join(out, "sample")) if f != "diy"]
            generated += ["sample/diy/" + f for f in os.listdir(os.path.join(out, "sample", "diy"))]
            committed = ["sample.list"] + ["sample/" + f for f in os.listdir(path("sample")) if f != "diy"]
            committed += ["sample/diy/" + f for f in os.listdir(path("sample/diy"))]
            self.assertEqual(sorted(generated), sorted(committed))
            for name in generated:
                self.assertTrue(filecmp.cmp(os.path.join(out, name), path(name), shallow=False), name)

    # The change script -------------------------------------------------------------------------

    def batches(self):
        """(tag, statement) of every batch as the upgrade runner untags it, comments and repeated blanks removed."""
        out = []
        for batch in split_batches(self.script):
            line = re.sub(r" +", " ", re.sub(r"/\*.*?\*/", "", batch)).strip()
            m = re.match(r"^\[(VER[^\]]*)\]", line)
            out.append((m.group(1), line[m.end():]) if m else (None, line))
        return out

    def test_script_layout(self):
        self.assertFalse(self.script.startswith("\ufeff"))
        self.assertNotIn("\r", self.script)
        self.assertNotIn("--", self.script)
        self.assertTrue(self.script.endswith("\t<go>\n"))
        for line in self.script.split("\n")[:-1]:
            self.assertTrue(line.startswith("\t"), line)
            self.assertTrue("<go>" not in line or line == "\t<go>", line)
        self.assertEqual(self.script.count("/*"), self.script.count("*/"))
        self.assertGreater(self.script.count("/*"), 10)

    def test_script_batches_by_kind(self):
        batches = self.batches()
        self.assertEqual(len(batches), 1236)
        counts = collections.Counter()
        for _, statement in batches:
            upper = statement.upper()
            kind = next((k for k, _ in STATEMENT_KINDS
                         if any(upper.startswith(a + " ") for a in k.split("|"))), statement[:30])
            counts[kind] += 1
        self.assertEqual(dict(counts), dict(STATEMENT_KINDS))
        self.assertEqual([s[:40] for tag, s in batches if tag], [s[:40] for tag, s in batches if tag == "VER5.2"])
        self.assertEqual(sum(1 for tag, _ in batches if tag), 7)
        self.assertIn(("VER5.2", "alter table tabDataRules2 Add NConditionIDs NText"), batches)

    def test_script_functions(self):
        batches = split_batches(self.script)
        plain = [b for b in batches if "CREATE FUNCTION" in b.upper()]
        doubled = [b for b in batches if "CREATE  FUNCTION" in b.upper()]
        name = lambda b: re.search(r"FUNCTION dbo\.(\w+)\(", b, re.I).group(1)
        self.assertEqual(sorted(map(name, plain)), sorted(FUNCTIONS))
        self.assertEqual(sorted(map(name, doubled)), sorted(TWO_BLANK_FUNCTIONS))
        self.assertTrue(any("create function" in b for b in plain))

    def test_script_changes_are_those_of_the_current_tables(self):
        seed = self.seed.definitions
        columns = {t: {c.name: c for c in d.columns} for t, d in seed.items()}
        added, created, not_null_later, dropped = collections.defaultdict(set), {}, set(), set()
        index_drops, index_creates = [], []
        for _, s in self.batches():
            m = re.match(r"^alter table (\w+) (add|alter column|drop column|drop constraint) (.*)$", s, re.I)
            if m and not m.group(3).lower().startswith("constraint"):
                table, action, rest = m.group(1), m.group(2).lower(), m.group(3)
                if action == "drop column":
                    self.assertNotIn(rest, columns[table], s)
                    dropped.add((table, rest))
                elif action == "drop constraint":
                    self.assertTrue(re.match(r"^DF_%s_(\w+)$" % table, rest), s)
                    dropped.add((table, rest[len(table) + 4:]))
                else:
                    for definition in split_top_level(rest):
                        name, kind, width, not_null = parse_column(definition)
                        seed_column = columns[table][name]
                        self.assertEqual((kind, width), (seed_column.sql_type, seed_column.width), s)
                        if action == "add":
                            self.assertNotIn(name, added[table], s)
                            added[table].add(name)
                            if seed_column.not_null and not not_null:
                                not_null_later.add((table, name))
                        else:
                            self.assertEqual(not_null, seed_column.not_null, s)
                            not_null_later.discard((table, name))
                continue
            m = re.match(r"^alter table (\w+) add constraint (\w+) (primary key|default) \((.*?)\)(?: for (\w+))?$", s, re.I)
            if m:
                table, kind = m.group(1), m.group(3).lower()
                if kind == "primary key":
                    self.assertEqual([c.strip() for c in m.group(4).split(",")], seed[table].primary_key, s)
                else:
                    line = next(l for l in seed[table].text.split("\n") if l.startswith("\t%s " % m.group(5)))
                    self.assertTrue(line.rstrip(",").endswith("DEFAULT " + m.group(4)), s)
                continue
            m = re.match(r"^create table (?:\[dbo\]\.\[)?(\w+)\]? \((.*?)\)(?: ON \[PRIMARY\])?((?: create .*)?)$", s, re.I)
            if m:
                table = m.group(1)
                definitions = [p for p in split_top_level(m.group(2)) if not p.upper().startswith("CONSTRAINT")]
                created[table] = set()
                for definition in definitions:
                    name, kind, width, not_null = parse_column(definition)
                    seed_column = columns[table][name]
                    self.assertEqual((kind, width, not_null),
                                     (seed_column.sql_type, seed_column.width, seed_column.not_null), s)
                    created[table].add(name)
                for index in re.findall(r"create (unique )?index (\w+) on (\w+)\(([^)]*)\)", m.group(3), re.I):
                    index_creates.append((index[2], index[1], bool(index[0]), index[3]))
                continue
            m = re.match(r"^create (unique |clustered |nonclustered )?index (\w+) on (\w+)\(([^)]*)\)$", s, re.I)
            if m:
                index_creates.append((m.group(3), m.group(2), (m.group(1) or "").strip().lower() == "unique", m.group(4)))
                continue
            m = re.match(r"^drop index (\w+)\.(\w+)$", s, re.I)
            if m:
                index_drops.append((m.group(1), m.group(2), len(index_creates)))
                continue
            m = re.match(r"^drop table (\S+)$", s, re.I)
            if m:
                self.assertTrue(m.group(1).startswith("#") or m.group(1) not in seed, s)
        self.assertEqual(not_null_later, set())
        self.assertEqual(len(created), 64)
        for table, names in created.items():
            self.assertEqual(set(columns[table]) - names, added[table], table)
        for table, names in added.items():
            self.assertTrue(all((table, n) not in dropped for n in names))
        seed_indexes = {(t, i[0]): i for t, d in seed.items() for i in d.indexes}
        for position, (table, name, unique, cols) in enumerate(index_creates):
            if (table, name) in seed_indexes:
                _, seed_unique, seed_cols = seed_indexes[(table, name)]
                self.assertEqual((unique, [c.strip() for c in cols.split(",")]), (seed_unique, seed_cols), name)
            elif table in seed:
                self.assertTrue(any(d[:2] == (table, name) and d[2] > position for d in index_drops), name)
        for table, name, position in index_drops:
            if (table, name) in seed_indexes:
                self.assertTrue(any(c[:2] == (table, name) for c in index_creates[position:]), name)

    def test_script_system_rows_are_the_seed_rows(self):
        inserts = updates = 0
        for _, s in self.batches():
            m = re.match(r"^insert into (\w+)\((.*?)\) values\((.*)\)$", s, re.I)
            if m:
                table, names = m.group(1), m.group(2).split(",")
                header = self.seed.headers[table]
                self.assertEqual(names, [h[0] for h in header], s)
                values = [date_literal(v) if kind == "datetime" else v
                          for v, (_, kind) in zip(sql_literals(m.group(3)), header)]
                self.assertIn(values, self.seed.rows[table], s)
                inserts += 1
                continue
            m = re.match(r"^update (\w+) set (\w+) = (.+?) where ((?:\w+ = (?:N?'[^']*'|-?\d+)(?: and )?)+)$", s)
            if m and m.group(1) in self.seed.definitions:
                table = m.group(1)
                keys = dict(re.findall(r"(\w+) = (N?'[^']*'|-?\d+)", m.group(4)))
                if sorted(keys) != sorted(self.seed.definitions[table].primary_key):
                    continue
                row = next(r for r in self.seed.records(table)
                           if all(r[k] == sql_literals(v)[0] for k, v in keys.items()))
                self.assertEqual(sql_literals(m.group(3))[0], row[m.group(2)], s)
                updates += 1
        self.assertEqual(inserts, 305)
        self.assertGreater(updates, 40)

    def test_script_views_build_over_the_seed_and_the_sample(self):
        for content in (self.seed, self.sample):
            db = load_sqlite(content)
            views = set()
            for _, s in self.batches():
                m = re.match(r"^(create|alter|drop) view (\w+)(?: as (.*))?$", s, re.I)
                if not m:
                    continue
                action, name = m.group(1).lower(), m.group(2)
                if action in ("drop", "alter"):
                    try:
                        db.execute("drop view %s" % name)
                    except sqlite3.OperationalError:
                        self.assertNotIn(name, views, s)
                    views.discard(name)
                if action in ("create", "alter"):
                    db.execute("create view %s as %s" % (name, to_sqlite_dml(m.group(3))))
                    views.add(name)
            self.assertEqual(len(views), 18)
            fields = collections.defaultdict(list)
            for f in content.records("tabDIYTableField"):
                fields[f["tabID"]].append(f)
            for name in views:
                cursor = db.execute("select * from %s" % name)
                cursor.fetchall()
                if name.startswith("tabDIYTable"):
                    own = sorted(fields[name[11:]], key=lambda f: int(f["iOrd"]))
                    self.assertEqual([d[0] for d in cursor.description], ["ID", "iOrd"] + ["F" + f["fieldID"] for f in own])

    def test_script_repairs_change_nothing_in_current_content(self):
        ran = 0
        for content in (self.seed, self.sample):
            db = load_sqlite(content)
            db.execute("delete from tabLog")
            db.execute("delete from tabLoginInfo")
            before = snapshot(db)
            for _, s in self.batches():
                if not re.match(r"^(update|delete|truncate) ", s, re.I):
                    continue
                try:
                    db.execute(to_sqlite_dml(s))
                    ran += 1
                except sqlite3.OperationalError:
                    pass
            self.assertEqual(snapshot(db), before)
        self.assertGreater(ran, 150)


if __name__ == "__main__":
    unittest.main()
