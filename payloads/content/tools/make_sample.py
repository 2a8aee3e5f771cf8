"""Generates the demonstration content (SampleData) from the seed content and demo_model.py.

    python3 make_sample.py [OUTPUT_FOLDER]

Writes sample.list, sample/<system table>.tsv for every system table whose demonstration rows
differ from the seed's, and sample/diy/tabDIYTable<n>.sql and .tsv for the user tables, into
OUTPUT_FOLDER (default: the content folder itself, payloads/content). The output depends only on
the inputs: the random numbers come from a fixed seed and the pictures and templates are drawn
here, so running it again reproduces the committed files byte for byte.
"""
import base64
import datetime
import decimal
import io
import os
import random
import re
import struct
import sys
import zipfile

import content_format as cf
import demo_model as M
import demo_words as W

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEED = 20240601
YEAR_START = datetime.date(2024, 1, 2)
YEAR_END = datetime.date(2024, 12, 20)

# The record columns that every main table (tType 0) carries, as the application creates them.
RECORD_COLUMNS = [
    ("RepID", "int NOT NULL"), ("FillDate", "datetime NOT NULL"), ("ModifyDate", "datetime NOT NULL"),
    ("DeptID", "int NOT NULL"), ("OperID", "int NOT NULL"), ("sDesc", "varchar(100) NULL"),
    ("bIsFinish", "char(1) NOT NULL"), ("bLocked", "char(1) NOT NULL"),
    ("bCanViewWhenNoFinished", "char(1) NOT NULL"), ("OperID2", "int NOT NULL"), ("dUpdate2", "datetime NULL"),
]
SQL_TYPES = {}  # DataTypeID -> (sSQLType, default length), read from the seed's tabDataType


class Field:
    def __init__(self, caption, type_id, length, gen):
        self.caption, self.type_id, self.length, self.gen = caption, type_id, length, gen
        self.field_id = None
        self.ori = None  # the source field of a derived table's field

    @property
    def column(self):
        return "F%d" % self.field_id

    @property
    def sql_type(self):
        name, default = SQL_TYPES[self.type_id]
        if name in ("varchar", "nvarchar"):
            return "%s(%d)" % (name, self.length or default)
        return name


class Table:
    def __init__(self, key, name, base, category, fields, desc=None):
        self.key, self.name, self.base, self.category, self.desc = key, name, base, category, desc
        self.fields = fields
        self.tab_id = None
        self.rows = []  # dicts: caption -> value, plus "ID" and "iOrd"
        self.uses = []  # (report, tType)
        self.record_columns = False
        self.source = None  # derived tables: the table they show
        self.physical = True
        self.archive_of, self.archive_count = None, 0  # archived copies: the table copied, row count

    def field(self, caption):
        for f in self.fields:
            if f.caption == caption:
                return f
        raise KeyError("%s has no field %s" % (self.name, caption))


class Record:
    def __init__(self, report, when, oper):
        self.report, self.when, self.oper = report, when, oper
        self.data_id = None
        self.header = None
        self.lines = {}
        self.status = "1"
        self.locked = "0"
        self.can_view = "1"
        self.modified = when
        self.oper2, self.update2 = 0, None


class Demo:
    def __init__(self, out):
        self.out = out
        self.rng = random.Random(SEED)
        self.seed = {}
        for name, _, rows_path in cf.read_list(os.path.join(CONTENT, "seed.list")):
            self.seed[name] = cf.read_rows(os.path.join(CONTENT, rows_path))
        for row in self.rows_of("tabDataType"):
            SQL_TYPES[int(row["DataTypeID"])] = (row["sSQLType"], int(row["iLen"]))
        self.tables = {}
        self.table_order = []
        self.reports = []
        self.report_by_key = {}
        self.records = {}
        self.next_tab_id = 2
        self.next_field_id = int(self.xtcs_seed("FIELDID")) + 1
        self.next_base_id = 1
        self.sample = {}  # system table -> list of row lists
        self.operators = {o[0]: o for o in M.OPERATORS}
        self.dept_names = {d[0]: d[2] for d in M.DEPARTMENTS}
        self.dept_names[1] = "总部"

    # Seed access ---------------------------------------------------------------------------

    def rows_of(self, name):
        header, rows = self.seed[name]
        return [dict(zip([h[0] for h in header], r)) for r in rows]

    def xtcs_seed(self, key):
        return next(r["CSZ"] for r in self.rows_of("tabXTCS") if r["CSMC"] == key)

    # Building the model ---------------------------------------------------------------------

    def new_table(self, key, name, base, category, fields, desc=None):
        table = Table(key, name, base, category, [Field(*f) for f in fields], desc)
        table.tab_id = self.next_tab_id
        self.next_tab_id += 1
        for field in table.fields:
            field.field_id = self.next_field_id
            self.next_field_id += 1
        self.tables[key] = table
        self.table_order.append(table)
        return table

    def seed_table_one(self):
        """tabDIYTable1, the seed's stock balance, rebuilt in the demonstration from its code."""
        row = next(r for r in self.rows_of("tabDIYTable") if r["tabID"] == "1")
        table = Table(1, row["tabName"], 2, int(row["CatID"]), [])
        table.tab_id, table.physical = 1, False
        for f in self.rows_of("tabDIYTableField"):
            if f["tabID"] == "1":
                field = Field(f["sFieldName"], int(f["DataTypeID"]), int(f["iLen"]), None)
                field.field_id = int(f["fieldID"])
                table.fields.append(field)
        self.tables[1] = table

    def build_model(self):
        self.seed_table_one()
        for key, name, fields, _ in M.BASE_TABLES:
            self.new_table(key, name, 1, 15, fields, "基础资料")
        for rkey, rname, cat, count, flow, parts in M.REPORTS:
            report = {"key": rkey, "name": rname, "cat": cat, "count": count, "flow": flow, "tables": []}
            for part in parts:
                kind = part[0]
                if kind in ("H", "D", "D2"):
                    table = self.new_table("%s.%s" % (rkey, kind), part[1], 0, 16, part[3])
                    table.record_columns = part[2] == "0"
                elif kind == "B":
                    table = self.tables[part[1]]
                else:  # "V" derived or "I" inner: defined below, attached afterwards
                    table = part[1]
                report["tables"].append([kind, table, part[2]])
            self.reports.append(report)
            self.report_by_key[rkey] = report
        for key, name, source, mapping, shipped in M.DERIVED_TABLES:
            src = self.tables[source]
            fields = [(own, src.field(ori).type_id, src.field(ori).length, None) for own, ori in mapping]
            table = self.new_table(key, name, 0, 17, fields, "由%s派生" % src.name)
            table.source = src
            for field, (_, ori) in zip(table.fields, mapping):
                field.ori = src.field(ori)
            table.physical = shipped
        for key, name, fields, _, _ in M.INNER_TABLES:
            if key == 1:
                continue
            table = self.new_table(key, name, 2, 4, [f + (None,) for f in fields], "内部数据源")
            table.physical = False
        for key, name, source, count in M.ARCHIVE_TABLES:
            src = self.tables[source]
            table = self.new_table(key, name, 0, 18, [(f.caption, f.type_id, f.length, f.gen) for f in src.fields],
                                   "%s的归档数据" % src.name)
            table.archive_of, table.archive_count = src, count
        for report in self.reports:
            for part in report["tables"]:
                if part[0] in ("V", "I"):
                    part[1] = self.tables[part[1]]
                part[1].uses.append((report, part[2]))

    # Values ----------------------------------------------------------------------------------

    def person(self):
        given = "".join(self.rng.choice(W.GIVEN) for _ in range(self.rng.choice((1, 2, 2))))
        return self.rng.choice(W.SURNAMES) + given

    def company(self):
        city = self.rng.choice(W.CITIES)[0][:-1]
        return city + self.rng.choice(W.BRANDS) + self.rng.choice(W.TRADES) + self.rng.choice(W.COMPANY_FORMS)

    def address(self):
        city = self.rng.choice(W.CITIES)[0]
        return "%s%s%s%d号" % (city, self.rng.choice(W.DISTRICTS), self.rng.choice(W.ROADS), self.rng.randint(1, 999))

    def mobile(self):
        return "1%s%08d" % (self.rng.choice(("35", "36", "38", "39", "50", "58", "77", "86", "88")),
                            self.rng.randint(0, 99999999))

    def phone(self):
        return "%s-%d" % (self.rng.choice(W.CITIES)[1], self.rng.randint(60000000, 89999999))

    def id_card(self, born):
        body = "3302%02d%s%03d" % (self.rng.randint(1, 26), born.strftime("%Y%m%d"), self.rng.randint(1, 999))
        weights = (7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2)
        check = "10X98765432"[sum(int(c) * w for c, w in zip(body, weights)) % 11]
        return body + check

    def tax_no(self):
        alphabet = "0123456789ABCDEFGHJKLMNPQRTUWXY"
        return "91%06d%s" % (self.rng.randint(110000, 659999), "".join(self.rng.choice(alphabet) for _ in range(10)))

    def ean13(self, digits12):
        total = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(digits12))
        return digits12 + str((10 - total % 10) % 10)

    def day_between(self, start, end):
        return start + datetime.timedelta(days=self.rng.randint(0, (end - start).days))

    def staff(self):
        return self.rng.choice(self.tables["employee"].rows)["姓名"]

    def pick(self, ctx, table_key):
        if table_key not in ctx["picks"]:
            ctx["picks"][table_key] = self.rng.choice(self.tables[table_key].rows)
        return ctx["picks"][table_key]

    # FIELD GENERATORS: the texts of demo_model.py, each producing one value of a row.
    def value(self, gen, ctx):
        kind, _, arg = gen.partition(":")
        row, rec, rng = NumericRow(ctx["row"]), ctx.get("rec"), self.rng
        args = arg.split(":") if arg else []
        if kind == "const":
            return arg
        if kind == "choice":
            return rng.choice(arg.split("|"))
        if kind == "cycle":
            options = arg.split("|")
            return options[(ctx["line"] - 1) % len(options)]
        if kind == "seq":
            return "%s%0*d" % (args[0], int(args[1]), ctx["index"] + 1)
        if kind == "pick":
            return self.pick(ctx, args[0])[args[1]]
        if kind == "cyclepick":
            rows = self.tables[args[0]].rows
            return rows[(ctx["line"] - 1) % len(rows)][args[1]]
        if kind == "price":
            return round(self.pick(ctx, "material")[arg] * rng.uniform(0.95, 1.12), 2)
        if kind == "int":
            return rng.randint(int(args[0]), int(args[1]))
        if kind == "dec":
            return round(rng.uniform(float(args[0]), float(args[1])), 2)
        if kind == "round":
            low, high, step = (int(a) for a in args)
            return float(rng.randrange(low, high + 1, step))
        if kind == "qty":
            return float(rng.choice((1, 2, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 24, 30, 50, 100)))
        if kind == "mul":
            return round(row[args[0]] * row[args[1]], 2)
        if kind == "add":
            return round(row[args[0]] + row[args[1]], 2)
        if kind == "sub":
            return round(row[args[0]] - row[args[1]], 2)
        if kind == "scale":
            return round(row[args[0]] * float(args[1]), 2)
        if kind == "tax":
            return round(row[args[0]] * float(row[args[1]]), 2)
        if kind == "ratio":
            return round(row[args[0]] / row[args[1]], 4) if row[args[1]] else 0.0
        if kind == "part":
            return rng.choice((0.0, row[arg], row[arg], round(row[arg] * 0.5, 2)))
        if kind == "near":
            return row[arg] + rng.choice((0, 0, 0, 1, -1))
        if kind == "balance":
            return round(row[args[0]] + row[args[1]] - row[args[2]], 2)
        if kind == "gross":
            return round(row[args[0]] + row[args[1]] + row[args[2]] - row[args[3]], 2)
        if kind == "income_tax":
            return round(max(row[arg] - 5000, 0) * 0.03, 2)
        if kind == "depreciation":
            return round(float(row[arg]) * 0.95 / 60, 2)
        if kind == "quarter_of":
            return round(row[arg] / 4, 2)
        if kind == "sum":
            part, caption = args
            return round(sum(float(line[caption]) for line in rec.lines.get(part, [])), 2)
        if kind == "money_cn":
            return money_to_chinese(row[arg])
        if kind == "line":
            return ctx["line"]
        if kind == "line10":
            return ctx["line"] * 10
        if kind == "bool":
            return "1" if rng.random() < float(arg) else "0"
        if kind == "recdate":
            return rec.when.date()
        if kind.startswith("recdate"):
            sign = 1 if kind[7] == "+" else -1
            days, _, clock = (kind[8:] + ":" + arg).partition(" ")
            low, high = (int(d) for d in days.split(":"))
            day = rec.when.date() + datetime.timedelta(days=sign * rng.randint(min(low, high), max(low, high)))
            if clock:
                return datetime.datetime.combine(day, datetime.time(*(int(x) for x in clock.split(":"))))
            return day
        if kind == "after":
            field, span = args[0], ":".join(args[1:])
            days, _, clock = span.partition(" ")
            low, high = (int(d) for d in days.split(":"))
            start = row[field]
            day = (start.date() if isinstance(start, datetime.datetime) else start) + \
                datetime.timedelta(days=rng.randint(low, high))
            if clock:
                return datetime.datetime.combine(day, datetime.time(*(int(x) for x in clock.split(":"))))
            return day
        if kind == "days":
            return float((row[args[1]].date() - row[args[0]].date()).days + 1)
        if kind == "date":
            return self.day_between(*(datetime.date.fromisoformat(a) for a in args))
        if kind == "month":
            return rec.when.strftime("%Y-%m")
        if kind == "quarter":
            return "%d年第%d季度" % (rec.when.year, (rec.when.month - 1) // 3 + 1)
        if kind == "week":
            return "%d年第%02d周" % (rec.when.year, rec.when.isocalendar()[1])
        if kind == "bill":
            return ctx["bill"]
        if kind == "billref":
            return self.bill_reference(arg, rec)
        if kind == "oper":
            return self.operators[rec.oper][2]
        if kind == "dept":
            return self.dept_names[self.operators[rec.oper][3]]
        if kind == "deptname":
            return rng.choice(M.DEPARTMENTS)[2]
        if kind == "salesman":
            return rng.choice([o[2] for o in M.OPERATORS if o[3] == 3])
        if kind == "staff":
            return self.staff()
        if kind == "short":
            name = row[arg]
            for city, _ in W.CITIES:
                name = name.replace(city[:-1], "", 1) if name.startswith(city[:-1]) else name
            return name.replace("股份有限公司", "").replace("有限责任公司", "").replace("有限公司", "")
        simple = {
            "person": self.person, "company": self.company, "address": self.address, "mobile": self.mobile,
            "phone": self.phone, "taxno": self.tax_no,
            "bank": lambda: rng.choice(W.BANKS) + rng.choice(W.CITIES)[0][:-1] + "分行",
            "bankacct": lambda: "%019d" % rng.randint(10 ** 18, 10 ** 19 - 1),
            "email": lambda: "%s%d@%s" % (rng.choice(("info", "sales", "service", "hr", "office")),
                                          rng.randint(1, 99), rng.choice(("example.com", "example.cn", "example.net"))),
            "idcard": lambda: self.id_card(self.day_between(datetime.date(1970, 1, 1), datetime.date(2002, 12, 31))),
            "photo": lambda: bmp_portrait(ctx["index"]) if ctx["index"] < 20 else None,
            "remark": lambda: rng.choice(W.REMARKS), "leave": lambda: rng.choice(W.LEAVE_REASONS),
            "work": lambda: rng.choice(W.WORK_ITEMS), "defect": lambda: rng.choice(W.DEFECTS),
            "city": lambda: rng.choice(W.CITIES)[0],
            "project": lambda: "%s%s项目" % (rng.choice(("输送线改造", "自动化立库", "新产品试制", "车间信息化", "节能改造",
                                                       "包装线升级", "质量追溯", "设备联网")), rng.choice(("一期", "二期", ""))),
            "waybill": lambda: "SF%012d" % rng.randint(10 ** 11, 10 ** 12 - 1),
            "invoice": lambda: "%08d" % rng.randint(10 ** 7, 10 ** 8 - 1),
        }
        if kind in simple:
            return simple[kind]()
        raise ValueError("unknown field generator %r" % gen)

    def fill_row(self, table, ctx):
        ctx["picks"], ctx["row"] = {}, {}
        for field in table.fields:
            ctx["row"][field.caption] = self.value(field.gen, ctx) if field.gen else None
        return ctx["row"]

    # Base tables ---------------------------------------------------------------------------

    def fixed_rows(self, name):
        rng = self.rng
        if name == "units":
            return [{"单位名称": u, "说明": None} for u in W.UNITS]
        if name == "regions":
            rows, n = [], 0
            for area, provinces in W.REGIONS:
                for p in provinces:
                    n += 1
                    rows.append({"地区编码": "DQ%02d" % n, "地区名称": p, "所属大区": area})
            return rows
        if name == "material_categories":
            return [{"类别编码": c, "类别名称": n, "默认单位": u} for c, n, u, _ in W.MATERIALS]
        if name == "warehouses":
            return [{"仓库编码": c, "仓库名称": n, "仓库类型": t, "负责人": "王东升", "地址": "宁波市高新区科技路18号%s" % n}
                    for c, n, t in W.WAREHOUSES]
        if name == "materials":
            rows = []
            for code, cat, unit, goods in W.MATERIALS:
                n = 0
                for good, models, (low, high) in goods:
                    for model in models:
                        n += 1
                        cost = round(rng.uniform(low, high), 2)
                        rows.append({"物料编码": "WL%s%03d" % (code, n), "物料名称": good, "规格型号": model,
                                     "计量单位": unit, "物料类别": cat, "标准进价": cost,
                                     "标准售价": round(cost * rng.uniform(1.18, 1.45), 2),
                                     "安全库存": float(rng.choice((0, 5, 10, 20, 50, 100, 200))),
                                     "条码": self.ean13("69%02d%08d" % (int(code), rng.randint(0, 99999999))),
                                     "默认仓库": {"09": "半成品仓", "10": "成品仓", "03": "五金仓"}.get(code, "原料仓"),
                                     "停用": "1" if rng.random() < 0.04 else "0"})
            return rows
        if name == "posts":
            return [{"岗位名称": p, "所属部门": d, "岗位职责": "负责%s的日常工作" % p} for p, d in W.POSTS]
        if name == "bank_accounts":
            return [{"账户名称": "基本户", "开户银行": "工商银行宁波高新支行", "账号": "3901120009000123456",
                     "币种": "人民币", "期初余额": 865432.18},
                    {"账户名称": "一般户", "开户银行": "建设银行宁波分行", "账号": "33150199500100002345",
                     "币种": "人民币", "期初余额": 213560.0},
                    {"账户名称": "美元户", "开户银行": "中国银行宁波分行", "账号": "380167890123", "币种": "美元",
                     "期初余额": 52000.0},
                    {"账户名称": "现金", "开户银行": "", "账号": "-", "币种": "人民币", "期初余额": 12800.0}]
        if name == "settlements":
            return [{"结算方式": n, "需要银行账户": b} for n, b in
                    (("现金", "0"), ("银行转账", "1"), ("银行承兑汇票", "1"), ("支票", "1"), ("微信", "0"), ("支付宝", "0"))]
        if name == "expenses":
            return [{"费用编码": c, "费用名称": n, "费用类别": t} for c, n, t in W.EXPENSES]
        if name == "currencies":
            return [{"币种": "人民币", "符号": "¥", "汇率": 1.0}, {"币种": "美元", "符号": "$", "汇率": 7.1},
                    {"币种": "欧元", "符号": "€", "汇率": 7.8}, {"币种": "日元", "符号": "JPY", "汇率": 0.048}]
        if name == "shifts":
            clock = lambda h, m: datetime.datetime(1900, 1, 1, h, m)
            return [{"班次名称": "白班", "上班时间": clock(8, 0), "下班时间": clock(17, 0)},
                    {"班次名称": "中班", "上班时间": clock(16, 0), "下班时间": clock(0, 0)},
                    {"班次名称": "夜班", "上班时间": clock(0, 0), "下班时间": clock(8, 0)},
                    {"班次名称": "行政班", "上班时间": clock(8, 30), "下班时间": clock(17, 30)}]
        if name == "holidays":
            days = [("2024-01-01", "元旦", "0"), ("2024-02-04", "春节调休", "1"), ("2024-02-10", "春节", "0"),
                    ("2024-02-11", "春节", "0"), ("2024-02-12", "春节", "0"), ("2024-02-13", "春节", "0"),
                    ("2024-02-14", "春节", "0"), ("2024-02-18", "春节调休", "1"), ("2024-04-04", "清明节", "0"),
                    ("2024-04-05", "清明节", "0"), ("2024-05-01", "劳动节", "0"), ("2024-05-02", "劳动节", "0"),
                    ("2024-05-03", "劳动节", "0"), ("2024-06-10", "端午节", "0"), ("2024-09-17", "中秋节", "0"),
                    ("2024-10-01", "国庆节", "0"), ("2024-10-02", "国庆节", "0"), ("2024-10-03", "国庆节", "0"),
                    ("2024-10-04", "国庆节", "0"), ("2024-10-07", "国庆节", "0"), ("2024-10-12", "国庆调休", "1")]
            return [{"日期": datetime.date.fromisoformat(d), "名称": n, "调休上班": b} for d, n, b in days]
        if name == "rooms":
            return [{"会议室": n, "位置": p, "容纳人数": c, "设备": e} for n, p, c, e in
                    (("第一会议室", "办公楼三楼", 20, "投影仪、视频会议终端"), ("第二会议室", "办公楼三楼", 10, "电视屏"),
                     ("洽谈室", "办公楼一楼", 6, "白板"), ("培训室", "办公楼四楼", 40, "投影仪、音响"),
                     ("车间会议室", "生产楼二楼", 12, "白板"))]
        if name == "vehicles":
            return [{"车牌号": p, "车型": t, "座位数": s, "驾驶员": d, "购置日期": datetime.date.fromisoformat(b)}
                    for p, t, s, d, b in (("浙B8M2K6", "商务车", 7, "俞国平", "2019-05-16"),
                                          ("浙B3F7Q1", "轿车", 5, "俞国平", "2021-08-02"),
                                          ("浙B6T9D3", "厢式货车", 3, "邱建明", "2018-03-22"),
                                          ("浙B2R5H8", "厢式货车", 3, "邱建明", "2022-11-10"),
                                          ("浙B9A4C7", "叉车", 1, "仓库", "2020-07-01"),
                                          ("浙B5N1X2", "皮卡", 5, "邱建明", "2023-04-18"))]
        raise ValueError(name)

    def generate_base_tables(self):
        for key, _, _, rows in M.BASE_TABLES:
            table = self.tables[key]
            if isinstance(rows, int):
                ctx = {"line": 1}
                for i in range(rows):
                    ctx["index"] = i
                    table.rows.append(dict(self.fill_row(table, ctx)))
            else:
                table.rows = self.fixed_rows(rows)
            for row in table.rows:
                row["ID"], row["iOrd"] = self.next_base_id, 0
                self.next_base_id += 1

    # Records ---------------------------------------------------------------------------------

    def bill_reference(self, rkey, rec):
        if rkey not in self.records:
            self.generate_report(self.report_by_key[rkey])
        earlier = [r for r in self.records[rkey] if r.when <= rec.when] or self.records[rkey]
        return self.rng.choice(earlier).bill

    def operators_for(self, report):
        depts = {5: [3], 6: [4], 7: [5], 8: [6, 7], 9: [8], 10: [9], 11: [2, 3, 9], 12: [6, 2], 14: [3]}
        if report["key"] in ("R50", "R51", "R60", "R61", "R62", "R70", "R72", "R77", "R79"):
            return [o[0] for o in M.OPERATORS]
        return [o[0] for o in M.OPERATORS if o[3] in depts[report["cat"]]]

    def generate_report(self, report):
        if report["key"] in self.records:
            return
        self.records[report["key"]] = []  # marks the report as being generated
        main = [p[1] for p in report["tables"] if p[0] == "H"]
        if not main or report["count"] == 0:
            return
        rng, header = self.rng, main[0]
        details = [(p[0], p[1]) for p in report["tables"] if p[0] in ("D", "D2")]
        opers = self.operators_for(report)
        times = sorted(self.work_time() for _ in range(report["count"]))
        serial = {}
        for when in times:
            rec = Record(report, when, rng.choice(opers))
            month = when.strftime("%y%m")
            serial[month] = serial.get(month, 0) + 1
            first = header.fields[0]
            prefix = first.gen[5:] if first.gen.startswith("bill:") else None
            ctx = {"rec": rec, "index": 0, "bill": "%s%s%04d" % (prefix, month, serial[month]) if prefix else None}
            for part, table in details:
                lines = []
                for line in range(1, rng.randint(1, 8) + 1):
                    ctx["line"], ctx["index"] = line, line - 1
                    lines.append(dict(self.fill_row(table, ctx)))
                rec.lines[part] = lines
            ctx["line"] = 1
            rec.header = dict(self.fill_row(header, ctx))
            rec.bill = rec.header[first.caption]
            self.set_status(rec)
            self.records[report["key"]].append(rec)
        report["last_serial"] = (times[-1], serial[times[-1].strftime("%y%m")]) if times else None

    def work_time(self):
        day = self.day_between(YEAR_START, YEAR_END)
        while day.weekday() >= 5:
            day += datetime.timedelta(days=1)
        return datetime.datetime.combine(day, datetime.time(self.rng.randint(8, 17), self.rng.randint(0, 59),
                                                            self.rng.randint(0, 59)))

    def set_status(self, rec):
        rng, late = self.rng, rec.when.date() >= datetime.date(2024, 12, 1)
        if rec.report["flow"]:
            rec.status = rng.choice("11111111--0") if not late else rng.choice("1--0")
        else:
            rec.status = "0" if late and rng.random() < 0.5 or rng.random() < 0.08 else "1"
        if rec.status == "1" and rec.when.date() < datetime.date(2024, 10, 1) and rng.random() < 0.3:
            rec.locked = "1"
        if rng.random() < 0.1:
            rec.can_view = "0"
        rec.modified = rec.when + datetime.timedelta(minutes=rng.randint(0, 480))
        if rng.random() < 0.25:
            others = [o for o in self.operators_for(rec.report) if o != rec.oper] or [1]
            rec.oper2 = rng.choice(others)
            rec.update2 = rec.modified + datetime.timedelta(hours=rng.randint(1, 72))

    def number_records(self):
        every = [r for report in self.reports for r in self.records.get(report["key"], [])]
        every.sort(key=lambda r: r.when)
        for n, rec in enumerate(every, start=1):
            rec.data_id = n
        return every

    # Outputs of the model ------------------------------------------------------------------

    def record_values(self, rec):
        when = rec.when
        summary = "%s %s" % (rec.bill or rec.report["name"], rec.header.get("客户") or rec.header.get("供应商") or "")
        return [rec.report["id"], when, rec.modified, self.operators[rec.oper][3], rec.oper,
                gbk_cut(summary.strip(), 100), rec.status, rec.locked, rec.can_view, rec.oper2, rec.update2]

    def table_rows(self, table):
        """The physical rows of a table as [ID, iOrd, (record columns), F...] in output order."""
        out = []
        if table.key in [k for k, _, _, _ in M.BASE_TABLES]:
            for row in table.rows:
                out.append([row["ID"], 0] + [row[f.caption] for f in table.fields])
            return out
        if table.archive_of is not None:
            return self.archive_rows(table)
        if table.source is not None:
            return self.derived_snapshot(table)
        rkey, part = table.key.split(".")
        for rec in self.records.get(rkey, []):
            if part == "H":
                out.append([rec.data_id, 0] + self.record_values(rec) + [rec.header[f.caption] for f in table.fields])
            else:
                for line, values in enumerate(rec.lines[part], start=1):
                    out.append([rec.data_id, line] + [values[f.caption] for f in table.fields])
        out.sort(key=lambda r: (r[0], r[1]))
        return out

    def archive_rows(self, table):
        src, out = table.archive_of, []
        fake_report = {"key": "archive", "name": table.name, "flow": None, "cat": 5}
        for n in range(table.archive_count):
            when = datetime.datetime(2023, 1, 3) + datetime.timedelta(days=n * 300 // table.archive_count, hours=9)
            rec = Record(fake_report, when, 4)
            rec.lines = {"D": [{"金额": 1000.0}]}
            ctx = {"rec": rec, "index": n, "line": n % 5 + 1, "bill": "XS23%02d%04d" % (when.month, n + 1)}
            row = self.fill_row(table, ctx)
            out.append([n + 1, 0 if src.record_columns else n % 5 + 1] + [row[f.caption] for f in table.fields])
        return out

    def derived_snapshot(self, table):
        """A derived table shipped as a table: the rows its view would show, as an older copy."""
        src_rows = self.table_rows(table.source)
        positions = {f.field_id: i + 2 for i, f in enumerate(table.source.fields)}
        return [[r[0], r[1]] + [r[positions[f.ori.field_id]] for f in table.fields] for r in src_rows[:40]]

    def assign_report_ids(self):
        for n, report in enumerate(self.reports, start=1):
            report["id"] = n

    # Writing -----------------------------------------------------------------------------------

    def write_diy_table(self, table):
        name = "tabDIYTable%d" % table.tab_id
        lines = ["CREATE TABLE %s (" % name, "\tID int NOT NULL,", "\tiOrd int NOT NULL,"]
        if table.record_columns:
            lines += ["\t%s %s," % c for c in RECORD_COLUMNS]
        lines += ["\t%s %s NULL," % (f.column, f.sql_type) for f in table.fields]
        lines[-1] = lines[-1][:-1]
        lines.append(")")
        used = bool(table.uses)
        index_lines = []
        if table.record_columns:
            index_lines = ["Create CLUSTERED Index %s_ID on %s(ID)" % (name, name),
                                 "Create NONCLUSTERED Index I_%s_FVR on %s(bIsFinish ASC,bCanViewWhenNoFinished ASC,"
                                 "RepID ASC )" % (name, name)]
        elif used and table.source is None:
            index_lines = ["Create CLUSTERED Index %s_ID on %s(ID,iOrd)" % (name, name)]
        if index_lines:
            lines += [""] + index_lines
        folder = os.path.join(self.out, "sample", "diy")
        with open(os.path.join(folder, name + ".sql"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")
        definition = cf.parse_definition("\n".join(lines) + "\n")
        header = cf.header_of(definition)
        types = [t for _, t in header]
        rows = [[format_value(v, t) for v, t in zip(r, types)] for r in self.table_rows(table)]
        cf.write_rows(os.path.join(folder, name + ".tsv"), header, rows)
        return name

    def seed_rows_plus(self, name, rows):
        header, seed_rows = self.seed[name]
        types = [t for _, t in header]
        self.sample[name] = seed_rows + [[format_value(v, t) for v, t in zip(r, types)] for r in rows]

    def write_outputs(self, diy_names):
        os.makedirs(os.path.join(self.out, "sample", "diy"), exist_ok=True)
        for name, rows in self.sample.items():
            header, _ = self.seed[name]
            cf.write_rows(os.path.join(self.out, "sample", name + ".tsv"), header, rows)
        entries = []
        for name, _, rows_path in cf.read_list(os.path.join(CONTENT, "seed.list")):
            if name == "tabDIYTable1":
                continue
            rows_path = "sample/%s.tsv" % name if name in self.sample else rows_path
            entries.append((name, "tables/%s.sql" % name, rows_path))
        for name in diy_names:
            entries.append((name, "sample/diy/%s.sql" % name, "sample/diy/%s.tsv" % name))
        entries.sort(key=lambda e: e[0].lower())
        with open(os.path.join(self.out, "sample.list"), "w", encoding="utf-8", newline="\n") as f:
            for entry in entries:
                f.write("\t".join(entry) + "\n")

    # System tables of the demonstration ---------------------------------------------------------

    def system_rows(self, every):
        self.organisation()
        self.diy_definitions()
        self.report_definitions()
        self.record_rows(every)
        self.formulas()
        self.inner_code()
        self.flows(every)
        self.extras(every)
        self.counters(every)

    def organisation(self):
        self.seed_rows_plus("tabDepartment", [
            (d, 1, code, name, self.operators_by_login(mgr)[2], "0574-8765%04d" % (1000 + d * 11), "0", i)
            for i, (d, code, name, mgr) in enumerate(M.DEPARTMENTS, start=1)])
        self.seed_rows_plus("tabRole", [(r, n, d, "0", 3 + i) for i, (r, n, d) in enumerate(M.ROLES, start=1)])
        self.seed_rows_plus("tabOperator", [
            (o, login, name, "", dept, self.mobile(), "%s@example.com" % login, "0", "0", datetime.date(2024, 1, 2), o)
            for o, login, name, dept, _ in M.OPERATORS])
        links = [(r, o) for o, _, _, _, roles in M.OPERATORS for r in roles]
        header, seed_rows = self.seed["tabRoleOper"]
        rows = sorted({(int(a), int(b)) for a, b in seed_rows} | set(links))
        self.sample["tabRoleOper"] = [[str(a), str(b)] for a, b in rows]
        self.seed_rows_plus("tabCategory", [(c, 0, n, t, i) for i, (c, n, t) in enumerate(M.CATEGORIES, start=1)])
        header, rows = self.seed["tabEnterprise"]
        self.sample["tabEnterprise"] = [["1", "江南恒远机电有限公司", "恒远机电", "宁波市高新区科技路18号", "0574-87651234",
                                         "91330206MA2H7K3Q5B", "工商银行宁波高新支行", "3901120009000123456",
                                         bmp_logo().hex()]]
        gvars = {"公司名称": "江南恒远机电有限公司", "系统启用日期": "2024-01-01"}
        self.sample["tabGVar"] = [r[:2] + [gvars.get(r[1], r[2])] + r[3:] for r in self.seed["tabGVar"][1]]

    def operators_by_login(self, login):
        return next(o for o in M.OPERATORS if o[1] == login)

    def diy_definitions(self):
        tables, fields = [], []
        for i, table in enumerate(self.table_order, start=1):
            ori = "tabDIYTable%d" % table.source.tab_id if table.source is not None else None
            tables.append((table.tab_id, table.name, table.base, ori, table.category, table.desc, "0", 1,
                           datetime.date(2024, 1, 2), i))
            for n, f in enumerate(table.fields, start=1):
                fmt = {4: "0", 5: "0.00", 6: "#,##0.00", 7: "#,##0.###", 8: "0.00%", 9: "yyyy-mm-dd",
                       10: "yyyy-mm-dd hh:nn:ss", 11: "hh:nn"}.get(f.type_id)
                length = f.length if SQL_TYPES[f.type_id][0] in ("varchar", "nvarchar") else 0
                fields.append((table.tab_id, f.field_id, f.caption, f.type_id, length,
                               {5: 2, 6: 2, 7: 3, 8: 2}.get(f.type_id, 0), f.ori.column if f.ori else None, n,
                               "1" if n == 1 and table.base == 1 else "0", None,
                               {3: 240, 13: 120, 14: 120}.get(f.type_id, 100 if length > 50 else 80), fmt, "0"))
        self.seed_rows_plus("tabDIYTable", tables)
        self.seed_rows_plus("tabDIYTableField", fields)
        options = []
        for table in self.table_order:
            for f in table.fields:
                if f.type_id == M.LIST and f.gen and f.gen.startswith("choice:"):
                    seen = []
                    for option in f.gen[7:].split("|"):
                        if option not in seen:
                            seen.append(option)
                    options += [(table.tab_id, f.field_id, i, o) for i, o in enumerate(seen, start=1)]
        self.seed_rows_plus("tabDIYTableFieldM", options)

    def report_definitions(self):
        reports, details, grids, formats, publish, buttons = [], [], [], [], [], []
        flow_ids = {key: n for n, key in enumerate(M.FLOWS, start=1)}
        grid = 0
        for report in self.reports:
            rid = report["id"]
            flow = flow_ids.get(report["flow"], 0)
            reports.append((rid, report["name"], report["cat"], None, flow, "1", None, 1,
                            datetime.date(2024, 1, 2), rid))
            used = sorted(report["tables"], key=lambda p: p[1].tab_id)
            for n, (kind, table, ttype) in enumerate(used, start=1):
                sheet = report["name"] if kind in ("H", "B", "I") or ttype == "0" else "明细"
                details.append((rid, table.tab_id, ttype, gbk_cut(sheet, 100), 3 if ttype == "0" else 8, 1, n))
                grid += 1
                grids.append((grid, rid, table.tab_id, gbk_cut(sheet, 100),
                              "A3:%s3" % column_letter(len(table.fields)) if ttype == "0" else
                              "A8:%s8" % column_letter(len(table.fields)), "0" if ttype == "0" else "1"))
            formats.append((rid, rid, report["name"] + "模板", xlsx_template(report), 1, "1",
                            datetime.datetime(2024, 1, 2, 10, 0)))
            publish.append((rid, rid, 1, datetime.datetime(2024, 1, 2, 11, 0), 1, "首次发布"))
            if report["flow"]:
                for btn in range(17, 23):
                    buttons.append((rid, btn, None, "1", btn))
        self.seed_rows_plus("tabReport", reports)
        self.seed_rows_plus("tabRepDetailTable", sorted(details))
        self.seed_rows_plus("tabRepGrid", grids)
        self.seed_rows_plus("tabRepFormat", formats)
        self.seed_rows_plus("tabRepPublish", publish)
        self.seed_rows_plus("tabRepToolBtn", buttons)
        self.grid_count = grid
        rights, qx = [], 0
        for report in self.reports:
            for role, right in self.rights(report):
                qx += 1
                rights.append((qx, role, 1, report["id"], right))
        self.seed_rows_plus("tabQX", rights)
        self.qx_count = qx

    def rights(self, report):
        business = report["cat"] != 13
        yield 1, 15
        if business:
            yield 2, 3
            yield 4, 7
        if report["cat"] == 9 or report["flow"] in ("expense", "loan", "payment", "contract"):
            yield 5, 7
        if report["cat"] == 7:
            yield 6, 3
        yield 7, 7 if report["flow"] else 1

    def record_rows(self, every):
        rows = [[rec.data_id] + self.record_values(rec) for rec in every]
        self.seed_rows_plus("tabRepData", rows)
        numbers, bm = [], 0
        for report in self.reports:
            main = [p[1] for p in report["tables"] if p[0] == "H"]
            if not main or not report.get("last_serial"):
                continue
            first = main[0].fields[0]
            if first.gen.startswith("bill:"):
                bm += 1
                last_time, last_serial = report["last_serial"]
                numbers.append((bm, report["id"], main[0].tab_id, first.field_id, first.gen[5:], "yymm", 4,
                                last_serial, "M", last_time.date(), "0"))
        self.seed_rows_plus("tabAutoBM", numbers)
        attachments, n = [], 0
        for rec in every[::97]:
            n += 1
            if n % 3:
                content = ("%s 附件说明：%s" % (rec.bill or rec.report["name"], self.rng.choice(W.REMARKS))).encode("gbk")
                attachments.append((n, rec.data_id, "附件说明%d.txt" % n, content, len(content), rec.oper,
                                    rec.when + datetime.timedelta(minutes=30)))
            else:
                picture = bmp_portrait(n + 40)
                attachments.append((n, rec.data_id, "现场照片%d.bmp" % n, picture, len(picture), rec.oper,
                                    rec.when + datetime.timedelta(minutes=45)))
        self.seed_rows_plus("tabRepDataB", attachments)
        self.accessory_count = n

    def resolve(self, text, formula=False):
        """Expands the placeholders of demo_model.py texts."""
        def table_of(key):
            return self.tables[int(key) if key.isdigit() else key]

        def sub(match):
            kind, ref = match.group(1), match.group(2)
            if kind == "T":
                return "tabDIYTable%d" % table_of(ref).tab_id
            key, _, caption = ref.rpartition(".")
            table = table_of(key)
            column = caption if caption in ("ID", "iOrd", "bIsFinish") else table.field(caption).column
            if kind == "F":
                return column
            return "%s%d.%s" % ("tab?DIYTable" if kind == "q" else "tabDIYTable", table.tab_id, column)
        return re.sub(r"\{([TFqp]):([^}]+)\}", sub, text)

    def formulas(self):
        rows, rules, formula_id, rule_id = [], [], int(self.xtcs_seed("FORMULAID")), 0
        order = {}
        for rkey, name, ftype, where, target, fills, other in M.FORMULAS:
            report = self.report_by_key[rkey]
            formula_id += 1
            order[rkey] = order.get(rkey, 0) + 1
            target_table = self.tables[int(target) if target.isdigit() else target]
            report_tables = [t.tab_id for _, t, _ in sorted(report["tables"], key=lambda p: p[1].tab_id)]
            formula_rules = []
            for i, (caption, source) in enumerate(fills, start=1):
                rule_id += 1
                formula_rules.append((rule_id, formula_id, target_table.tab_id, target_table.field(caption).field_id,
                                      self.resolve(source), 0, i))
            where_text = self.resolve(where) if where else None
            if other is not None and ftype in (0, -2):
                tabs = formula_tables(formula_rules, where_text, report_tables)
                other = other + "<tab>%s</tab>" % tabs if tabs else other
            rows.append((formula_id, report["id"], name, ftype, where_text, None, 1 if ftype == 1 else 0, "1",
                         order[rkey], other))
            rules += formula_rules
        for key, _, _, numbering, parts in M.INNER_TABLES:
            for name, _ in parts:
                formula_id += 1
                rows.append((formula_id, 0, name, 3, None, None, 0, "1", 0, None))
        self.seed_rows_plus("tabFormula", rows)
        self.seed_rows_plus("tabFillRule", rules)
        self.formula_count = formula_id

    def inner_code(self):
        rows = []
        formula_id = self.formula_count - sum(len(t[4]) for t in M.INNER_TABLES)
        for key, _, _, numbering, parts in M.INNER_TABLES:
            table = self.tables[key]
            for _, select in parts:
                formula_id += 1
                number = {"self": table.tab_id, "zero": 0}.get(numbering, formula_id)
                view = "Create View tabDIYTable%d As %s" % (number or table.tab_id, self.resolve(select))
                rows.append((table.tab_id, encode_base64(view), number))
        self.seed_rows_plus("tabInnerTableCode", rows)

    def flows(self, every):
        flows, posts, links, messages = [], [], [], []
        post_id = link_id = 0
        post_ids = {}
        for n, (key, (name, steps, conditions)) in enumerate(M.FLOWS.items(), start=1):
            report = next(r for r in self.reports if r["flow"] == key)
            flows.append((n, name, report["id"], "1", "%s的审批流程" % report["name"], 1, datetime.date(2024, 1, 2)))
            ids = []
            for i, (post, role) in enumerate(steps, start=1):
                post_id += 1
                ids.append(post_id)
                kind = 1 if i == 1 else 3 if i == len(steps) else 2
                posts.append((post_id, n, post, kind, role, None, 40 + 160 * (i - 1), 80, 24 if kind == 2 else 0, i))
                if kind == 2:
                    messages.append((len(messages) + 1, n, post_id, 1, "您有一条%s待%s：[摘要]" % (report["name"], post), "1"))
            post_ids[key] = ids
            for i in range(1, len(steps)):
                branches = [c for c in conditions if c[0] == i]
                for c in branches or [(i, i + 1, None)]:
                    link_id += 1
                    links.append((link_id, n, ids[c[0] - 1], ids[c[1] - 1], self.resolve(c[2]) if c[2] else None, len(links) + 1))
        self.seed_rows_plus("tabFlow", flows)
        self.seed_rows_plus("tabFlowPost", posts)
        self.seed_rows_plus("tabFlowLink", links)
        self.seed_rows_plus("tabFlowMS", messages)
        tasks, history, waiting, task_id = [], [], [], 0
        for rec in every:
            key = rec.report["flow"]
            if not key or rec.status == "0":
                continue
            flow_no = list(M.FLOWS).index(key) + 1
            path = self.flow_path(key, rec)
            if rec.status == "-":
                path = path[:self.rng.randint(1, len(path))]
            sent = rec.when + datetime.timedelta(minutes=10)
            for i, step in enumerate(path):
                task_id += 1
                handler = self.approver(M.FLOWS[key][1][step][1], rec)
                done = sent + datetime.timedelta(minutes=self.rng.randint(20, 2 * 24 * 60))
                pending = rec.status == "-" and i == len(path) - 1
                tasks.append((task_id, flow_no, rec.data_id, post_ids[key][step], handler, rec.oper, sent,
                              None if pending else done, 0 if pending else 1,
                              None if pending else self.rng.choice(("同意", "同意", "同意，请按规定执行", "情况属实，同意"))))
                history.append((task_id, 1, rec.oper, sent, 1, None))
                if not pending:
                    history.append((task_id, 2, handler, done, 2, "同意"))
                else:
                    waiting.append((rec.data_id, post_ids[key][step], flow_no, rec.oper, sent, 0))
                sent = done
        self.seed_rows_plus("tabFlowTask", tasks)
        self.seed_rows_plus("tabFlowTaskHAL", history)
        self.seed_rows_plus("tabFlowPostS", sorted(waiting))
        self.task_count = task_id
        self.post_count, self.link_count, self.ms_count = post_id, link_id, len(messages)
        sms = []
        for n, task in enumerate(tasks[::9], start=1):
            handler = self.operators[task[4]]
            sms.append((n, "1%010d" % (3800000000 + task[4]), "%s，您有一条待审批的记录（编号%d）。" % (handler[2], task[2]),
                        task[2], 1, task[6] + datetime.timedelta(minutes=1), 1))
        self.seed_rows_plus("tabSMSSended", sms)
        self.sms_count = len(sms)

    def flow_path(self, key, rec):
        """Indexes of the approval posts a record passes, following the conditions on the links."""
        steps, conditions = M.FLOWS[key][1], M.FLOWS[key][2]
        path, i = [], 1
        while i < len(steps):
            nxt = i + 1
            for frm, to, cond in conditions:
                if frm == i and condition_holds(cond, rec.header):
                    nxt = to
            if nxt == len(steps):
                break
            path.append(nxt - 1)
            i = nxt
        return path

    def approver(self, role, rec):
        dept = self.operators[rec.oper][3]
        if role == 4:
            manager = next(d[3] for d in M.DEPARTMENTS if d[0] == dept) if dept != 1 else "zhoujianguo"
            return self.operators_by_login(manager)[0]
        if role == 2:
            return self.operators_by_login("songyu")[0]
        return next(o[0] for o in M.OPERATORS if role in o[4])

    def extras(self, every):
        rules, rule_value = [], int(self.xtcs_seed("RULEVALUEID"))
        checks = {M.MOBILE: 1, M.PHONE: 2, M.EMAIL: 3, M.IDCARD: 41}
        for table in self.table_order:
            if not table.physical or table.source is not None:
                continue
            for f in table.fields:
                rule = checks.get(f.type_id) or (42 if f.caption == "税号" else 13 if f.caption == "数量" else None)
                if rule:
                    rule_value += 1
                    rules.append((rule_value, table.tab_id, f.field_id, rule, None, None, "1"))
        self.seed_rows_plus("tabDataRules1", rules)
        pairs = [("R11.H", "订单日期", "交货日期", "交货日期不能早于订单日期"), ("R60.H", "开始时间", "结束时间", "结束时间不能早于开始时间"),
                 ("R62.H", "开始日期", "结束日期", "结束日期不能早于开始日期"), ("R73.H", "开始日期", "结束日期", "合同结束日期不能早于开始日期")]
        conditional = []
        for key, first, second, message in pairs:
            table = self.tables[key]
            a, b = table.field(first).field_id, table.field(second).field_id
            rule_value += 1
            ids = "%d,%d" % (a, b)
            conditional.append((rule_value, self.report_by_key[key[:3]]["id"], message, "[%s] >= [%s]" % (second, first),
                                message, ids, 0, "1", ids))
        self.seed_rows_plus("tabDataRules2", conditional)
        self.rule_value_count = rule_value
        plans = []
        for n, (rkey, oper, name, cond) in enumerate((
                ("R11", 4, "本月未完成订单", "[订单日期] >= dbo.GetMonthFirst(YEAR(GETDATE()),MONTH(GETDATE())) And bIsFinish = '0'"),
                ("R11", 5, "我的订单", "OperID = [当前操作员编号]"), ("R50", 18, "待审核报销", "bIsFinish = '-'"),
                ("R22", 11, "本周入库", "[入库日期] >= DATEADD(day,-7,GETDATE())"), ("R60", 21, "本月请假", "dbo.GetYM([开始时间]) = dbo.GetYM(GETDATE())"),
                ("R30", 12, "今日出库", "DATEDIFF(day,[出库日期],GETDATE()) = 0")), start=1):
            plans.append((n, self.report_by_key[rkey]["id"], oper, name, cond, None, "1" if n == 1 else "0", "1" if n > 2 else "0"))
        self.seed_rows_plus("tabQueryFA", plans)
        views = [(1, "月度销售额", self.report_by_key["R11"]["id"], self.resolve(
                      "SELECT dbo.GetYM(RepDate) AS YM, SUM(Amount) AS Amount FROM (SELECT {F:R11.H.订单日期} AS RepDate, "
                      "{F:R11.H.订单金额} AS Amount FROM {T:R11.H}) t GROUP BY dbo.GetYM(RepDate)"), 2, 4,
                  datetime.date(2024, 2, 1), "1"),
                 (2, "费用构成", self.report_by_key["R50"]["id"], self.resolve(
                      "SELECT {F:R50.D.费用项目} AS Item, SUM({F:R50.D.金额}) AS Amount FROM {T:R50.D} GROUP BY {F:R50.D.费用项目}"),
                  1, 18, datetime.date(2024, 2, 5), "1"),
                 (3, "客户地区分布", self.report_by_key["R01"]["id"], self.resolve(
                      "SELECT {F:customer.地区} AS Area, COUNT(*) AS Customers FROM {T:customer} GROUP BY {F:customer.地区}"),
                  3, 4, datetime.date(2024, 3, 1), "0")]
        self.seed_rows_plus("tabDV", views)
        self.seed_rows_plus("tabDVs", [(1, 1, "YM", "年月", 80, 0), (1, 2, "Amount", "销售额", 120, 1),
                                        (2, 1, "Item", "费用项目", 120, 0), (2, 2, "Amount", "金额", 120, 1),
                                        (3, 1, "Area", "地区", 100, 0), (3, 2, "Customers", "客户数", 80, 2)])
        self.seed_rows_plus("tabNaviM", [(2, "业务导航", 2, 2)])
        self.seed_rows_plus("tabNavigate", [(2, 2, "销售与收款", None, 1), (3, 2, "采购与库存", None, 2), (4, 2, "财务与人事", None, 3)])
        items, item = [], 0
        for page, keys in ((2, ("R10", "R11", "R12", "R14", "R15")), (3, ("R20", "R21", "R22", "R30", "R34")),
                           (4, ("R50", "R51", "R60", "R64"))):
            for i, rkey in enumerate(keys):
                item += 1
                items.append((item, page, self.report_by_key[rkey]["name"], 1, self.report_by_key[rkey]["id"],
                              40 + 140 * i, 60, i + 1))
        self.seed_rows_plus("tabNaviItem", items)
        self.navi_items = item
        icons = ["销售", "采购", "库存", "生产", "财务", "人事", "行政", "统计"]
        self.seed_rows_plus("tabXTPIC", [(i, n, 1, bmp_icon(i), datetime.date(2024, 1, 2)) for i, n in enumerate(icons, start=1)])
        nodes, boms, node = [], [], 0
        materials = self.tables["material"].rows
        products = [m for m in materials if m["物料类别"] == "产成品"]
        parts = [m for m in materials if m["物料类别"] in ("电机", "轴承", "传动件", "电气元件", "紧固件", "半成品")]
        for product in products:
            node += 1
            root = node
            nodes.append((root, 0, 1, product["物料名称"] + " " + product["规格型号"], product["物料编码"], 0, root))
            for i, part in enumerate(self.rng.sample(parts, 5), start=1):
                node += 1
                nodes.append((node, root, 2 if part["物料类别"] == "半成品" else 3, part["物料名称"], part["物料编码"], 1, i))
                boms.append((node, node, root, self.tables["material"].tab_id, part["ID"],
                             float(self.rng.choice((1, 1, 2, 4, 8))), 0.01, part["计量单位"], i))
        self.seed_rows_plus("tabBomTree", nodes)
        self.seed_rows_plus("tabBom", boms)
        self.bom_nodes = node
        logs = []
        first_log = max(int(r["LogID"]) for r in self.rows_of("tabLog")) + 1
        for n, rec in enumerate(every[::60], start=first_log):
            logs.append((n, rec.oper, rec.modified, "修改", rec.report["name"], "PC-%02d" % rec.oper, "记录 %d" % rec.data_id))
        self.seed_rows_plus("tabLog", logs)
        self.sample["tabLoginInfo"] = self.seed["tabLoginInfo"][1] + [
            [str(o), "PC-%02d" % o, "192.168.1.%d" % (100 + o), "2024-12-20 08:3%d:00" % (o % 10), "2024-12-20 11:05:00", None]
            for o in (4, 11, 18)]

    def counters(self, every):
        values = {
            "ACCESSORYID": self.accessory_count, "BASEDATAID": self.next_base_id - 1, "BOMNODEID": self.bom_nodes,
            "CATEGORYID": max(c[0] for c in M.CATEGORIES), "DATAID": len(every), "DEPTID": max(d[0] for d in M.DEPARTMENTS),
            "DIYTABLEID": self.next_tab_id - 1, "DVID": 3, "FAID": 6, "FIELDID": self.next_field_id - 1,
            "FLOWID": len(M.FLOWS), "FLOWLINKID": self.link_count, "FLOWPOSTID": self.post_count,
            "FORMULAID": self.formula_count, "GRIDID": self.grid_count, "MSID": self.ms_count, "NAVIID": 4,
            "NAVIITEM": self.navi_items, "NAVITABID": 2, "OPERID": max(o[0] for o in M.OPERATORS), "PICID": 8,
            "PUBID": len(self.reports), "QXID": self.qx_count, "REPFORMATID": len(self.reports),
            "REPORTID": len(self.reports), "ROLEID": max(r[0] for r in M.ROLES), "RULEVALUEID": self.rule_value_count,
            "SMSID": self.sms_count, "TASKID": self.task_count,
        }
        self.sample["tabXTCS"] = [[r[0], str(values.get(r[0], r[1])), r[2]] for r in self.seed["tabXTCS"][1]]

    def run(self):
        self.build_model()
        self.generate_base_tables()
        self.assign_report_ids()
        for report in self.reports:
            self.generate_report(report)
        every = self.number_records()
        os.makedirs(os.path.join(self.out, "sample", "diy"), exist_ok=True)
        diy_names = [self.write_diy_table(t) for t in self.table_order if t.physical]
        self.system_rows(every)
        self.write_outputs(diy_names)
        return len(diy_names)


# Helpers -----------------------------------------------------------------------------------------


class NumericRow:
    """A row's values for arithmetic: constants of the model arrive as text."""

    def __init__(self, row):
        self.row = row

    def __getitem__(self, caption):
        value = self.row[caption]
        return float(value) if isinstance(value, str) and re.match(r"^-?\d+(\.\d+)?$", value) else value


def format_value(value, packet_type):
    if value is None:
        return None
    kind = packet_type.partition("(")[0]
    if kind == "blob":
        return value if isinstance(value, str) else value.hex()
    if isinstance(value, datetime.datetime):
        return value.strftime("%Y-%m-%d %H:%M:%S")
    if isinstance(value, datetime.date):
        return value.isoformat()
    if kind == "float":
        text = "%.4f" % float(value)
        text = text.rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    if kind in ("integer", "autoinc"):
        return str(int(value))
    return str(value)


def gbk_cut(text, size):
    while len(text.encode("gbk")) > size:
        text = text[:-1]
    return text


def column_letter(n):
    return chr(ord("A") + min(n, 26) - 1)


def condition_holds(condition, header):
    m = re.match(r"^\{q:[^}]*\.([^.}]+)\} (<=|>=|<|>) (\d+)$", condition)
    value, limit = header[m.group(1)], float(m.group(3))
    return {"<=": value <= limit, ">=": value >= limit, "<": value < limit, ">": value > limit}[m.group(2)]


def formula_tables(rules, where, report_tables):
    """The detail tables of its report that a formula names in the question-mark form."""
    text = ",".join(r[4] for r in rules if r[4]) + ",tab?DIYTable%d.F" % (rules[0][2] if rules else 0) + "," + (where or "")
    return ",".join(str(t) for t in report_tables if "tab?DIYTable%d." % t in text)


def encode_base64(text):
    """Base64 of the text's bytes in code page 936, with CR LF after every 76 characters."""
    plain = base64.b64encode(text.encode("gbk")).decode("ascii")
    return "".join(plain[i:i + 76] + ("\r\n" if len(plain[i:i + 76]) == 76 else "") for i in range(0, len(plain), 76))


def money_to_chinese(amount):
    """The amount in Chinese capital figures, as the database function MoneyToChinese writes it."""
    digits, units = "零壹贰叁肆伍陆柒捌玖", "分角元拾佰仟万拾佰仟亿拾佰仟"
    text = str(int((decimal.Decimal(str(abs(amount))) * 100).quantize(1, decimal.ROUND_HALF_UP)))
    if text == "0":
        return "零元整"
    result, zero, group = "", False, False
    for i, ch in enumerate(text):
        d, pos = int(ch), len(text) - i
        if pos in (6, 10, 14):
            group = False
        if d:
            result += ("零" if zero else "") + digits[d] + units[pos - 1]
            zero, group = False, True
        elif pos in (3, 11) or (pos == 7 and group):
            result += units[pos - 1]
            zero = False
        else:
            zero = True
    if text.endswith("0"):
        result += "整"
    return ("负" if amount < 0 else "") + result


def bmp(width, height, pixel):
    """A 24-bit Windows bitmap; pixel(x, y) gives (r, g, b) with y counted from the top."""
    stride = (width * 3 + 3) // 4 * 4
    body = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        body += line + bytes(stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def bmp_portrait(n):
    backgrounds = [(70, 130, 180), (220, 220, 225), (200, 60, 60), (245, 245, 240)]
    back = backgrounds[n % len(backgrounds)]
    skin, cloth = (238, 200, 170), [(40, 50, 80), (60, 60, 60), (20, 70, 120)][n % 3]

    def pixel(x, y):
        if (x - 12) ** 2 + (y - 12) ** 2 <= 36:
            return skin
        if y >= 21 and (x - 12) ** 2 + (y - 33) ** 2 <= 120:
            return cloth
        return back
    return bmp(24, 32, pixel)


def bmp_icon(n):
    colours = [(46, 125, 50), (21, 101, 192), (239, 108, 0), (106, 27, 154), (198, 40, 40), (0, 121, 107),
               (93, 64, 55), (69, 90, 100)]
    colour = colours[(n - 1) % len(colours)]
    return bmp(16, 16, lambda x, y: colour if 2 <= x <= 13 and 2 <= y <= 13 and (x + y + n) % 5 else (255, 255, 255))


def bmp_logo():
    return bmp(48, 48, lambda x, y: (0, 82, 155) if (x - 24) ** 2 + (y - 24) ** 2 <= 400 and
               not (abs(x - 24) <= 3 or abs(y - 24) <= 3) else (255, 255, 255))


def xlsx_template(report):
    """A minimal workbook with the report's title and the captions of its main table."""
    captions = []
    for kind, table, ttype in report["tables"]:
        if kind in ("H", "B", "I") or ttype == "0":
            captions = [f.caption for f in table.fields]
            break
    cells = "".join('<c r="%s2" t="inlineStr"><is><t>%s</t></is></c>' % (chr(65 + i), xml_escape(c))
                    for i, c in enumerate(captions[:20]))
    parts = {
        "[Content_Types].xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" '
        'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
        "_rels/.rels": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets><sheet name="%s" sheetId="1" r:id="rId1"/></sheets></workbook>' % xml_escape(report["name"][:31]),
        "xl/_rels/workbook.xml.rels": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" '
        'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
        'Target="worksheets/sheet1.xml"/></Relationships>',
        "xl/worksheets/sheet1.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
        '<row r="1"><c r="A1" t="inlineStr"><is><t>%s</t></is></c></row><row r="2">%s</row>'
        '</sheetData></worksheet>' % (xml_escape(report["name"]), cells),
    }
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_STORED) as z:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 2, 10, 0, 0))
            z.writestr(info, text.encode("utf-8"))
    return buffer.getvalue()


def xml_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def main(argv):
    out = os.path.abspath(argv[1]) if len(argv) > 1 else CONTENT
    count = Demo(out).run()
    print("%d user tables written to %s" % (count, out))


if __name__ == "__main__":
    main(sys.argv)
