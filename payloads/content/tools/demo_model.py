"""The demonstration company: its DIY tables, reports, formulas, flows and inner data sources.

Field types are the seed's tabDataType numbers. A field's generator is a short text that
make_sample.py interprets (see FIELD GENERATORS there). Formula and view texts name tables and
columns by placeholders that make_sample.py resolves once numbers are allocated:
  {T:key}            tabDIYTable<n>                    {q:key.caption}  tab?DIYTable<n>.F<id>
  {F:key.caption}    F<id>                             {p:key.caption}  tabDIYTable<n>.F<id>
where key is a base table key ("customer") or a report table ("R13.H", "R13.D", "R21.D2").
"""

TEXT, LTEXT, MEMO, INT, DEC, MONEY, QTY, PCT, DATE, DATETIME, TIME, BOOL, IMAGE, FILE, CODE, MOBILE, \
    EMAIL, IDCARD, PHONE, LIST = range(1, 21)

# Report categories (tabCategory, iType 1) and table categories (iType 2).
CATEGORIES = [
    (5, "销售管理", 1), (6, "采购管理", 1), (7, "库存管理", 1), (8, "生产管理", 1), (9, "财务管理", 1),
    (10, "人事管理", 1), (11, "行政办公", 1), (12, "项目管理", 1), (13, "基础资料维护", 1), (14, "统计分析", 1),
    (15, "基础资料表", 2), (16, "业务数据表", 2), (17, "统计数据表", 2), (18, "归档数据", 2),
]

DEPARTMENTS = [  # DeptID, code, name, manager (operator login)
    (2, "0101", "总经办", "zhoujianguo"), (3, "0102", "销售部", "chenhaitao"), (4, "0103", "采购部", "liuzhiqiang"),
    (5, "0104", "仓储部", "wangdongsheng"), (6, "0105", "生产部", "zhaoweimin"), (7, "0106", "质检部", "sunli"),
    (8, "0107", "财务部", "huangmeiling"), (9, "0108", "人事行政部", "xujing"),
]

ROLES = [(4, "部门经理", "审批本部门的申请"), (5, "财务", "审核费用和付款"), (6, "仓管员", "办理出入库"),
         (7, "总经理", "审批大额和重要事项")]

OPERATORS = [  # OperID, login, name, DeptID, roles
    (2, "zhoujianguo", "周建国", 2, [7, 4]), (3, "lixiaoyan", "李晓燕", 2, [2]),
    (4, "chenhaitao", "陈海涛", 3, [4, 2]), (5, "wangfang", "王芳", 3, [2]), (6, "zhangwei", "张伟", 3, [2]),
    (7, "yangjun", "杨军", 3, [2]), (8, "hexiaojing", "何晓静", 3, [2]),
    (9, "liuzhiqiang", "刘志强", 4, [4, 2]), (10, "tangmin", "唐敏", 4, [2]),
    (11, "wangdongsheng", "王东升", 5, [4, 6]), (12, "gaolei", "高磊", 5, [6]),
    (13, "zhaoweimin", "赵卫民", 6, [4, 2]), (14, "majianhua", "马建华", 6, [2]), (15, "zhuting", "朱婷", 6, [2]),
    (16, "sunli", "孙丽", 7, [4, 2]), (17, "luoyong", "罗勇", 7, [2]),
    (18, "huangmeiling", "黄美玲", 8, [4, 5]), (19, "linqian", "林倩", 8, [5]), (20, "guoying", "郭英", 8, [5]),
    (21, "xujing", "徐静", 9, [4, 2]), (22, "songyu", "宋宇", 9, [2]),
]

# Base tables (bBase 1): key, name, fields, rows (a count or a generator name from make_sample.py).
BASE_TABLES = [
    ("unit", "计量单位", [("单位名称", TEXT, 20, "fixed"), ("说明", LTEXT, 200, "fixed")], "units"),
    ("region", "地区", [("地区编码", CODE, 30, "fixed"), ("地区名称", TEXT, 50, "fixed"),
                      ("所属大区", LIST, 50, "fixed")], "regions"),
    ("matcat", "物料类别", [("类别编码", CODE, 30, "fixed"), ("类别名称", TEXT, 50, "fixed"),
                        ("默认单位", TEXT, 20, "fixed")], "material_categories"),
    ("warehouse", "仓库档案", [("仓库编码", CODE, 30, "fixed"), ("仓库名称", TEXT, 50, "fixed"),
                           ("仓库类型", LIST, 50, "choice:原料仓|辅料仓|半成品仓|成品仓"), ("负责人", TEXT, 20, "fixed"),
                           ("地址", LTEXT, 200, "fixed")], "warehouses"),
    ("customer", "客户档案", [
        ("客户编码", CODE, 30, "seq:KH:4"), ("客户名称", LTEXT, 100, "company"), ("简称", TEXT, 50, "short:客户名称"),
        ("地区", TEXT, 50, "pick:region:地区名称"), ("客户类别", LIST, 50, "choice:A类客户|B类客户|B类客户|C类客户"),
        ("联系人", TEXT, 20, "person"), ("手机", MOBILE, 20, "mobile"), ("电话", PHONE, 30, "phone"),
        ("地址", LTEXT, 200, "address"), ("信用额度", MONEY, 0, "round:20000:500000:10000"),
        ("业务员", TEXT, 20, "salesman"), ("开户银行", LTEXT, 100, "bank"), ("银行账号", CODE, 30, "bankacct"),
        ("税号", CODE, 30, "taxno")], 120),
    ("supplier", "供应商档案", [
        ("供应商编码", CODE, 30, "seq:GYS:3"), ("供应商名称", LTEXT, 100, "company"), ("简称", TEXT, 50, "short:供应商名称"),
        ("地区", TEXT, 50, "pick:region:地区名称"), ("供应类别", LIST, 50, "pick:matcat:类别名称"),
        ("联系人", TEXT, 20, "person"), ("手机", MOBILE, 20, "mobile"), ("电话", PHONE, 30, "phone"),
        ("地址", LTEXT, 200, "address"), ("开户银行", LTEXT, 100, "bank"), ("银行账号", CODE, 30, "bankacct"),
        ("税号", CODE, 30, "taxno"), ("付款条件", LIST, 50, "choice:月结30天|月结60天|货到付款|预付30%")], 80),
    ("material", "物料档案", [
        ("物料编码", CODE, 30, "fixed"), ("物料名称", LTEXT, 100, "fixed"), ("规格型号", LTEXT, 100, "fixed"),
        ("计量单位", TEXT, 20, "fixed"), ("物料类别", TEXT, 50, "fixed"), ("标准进价", MONEY, 0, "fixed"),
        ("标准售价", MONEY, 0, "fixed"), ("安全库存", QTY, 0, "fixed"), ("条码", CODE, 30, "fixed"),
        ("默认仓库", TEXT, 50, "fixed"), ("停用", BOOL, 0, "fixed")], "materials"),
    ("post", "岗位", [("岗位名称", TEXT, 50, "fixed"), ("所属部门", TEXT, 50, "fixed"),
                    ("岗位职责", LTEXT, 200, "fixed")], "posts"),
    ("employee", "员工档案", [
        ("工号", CODE, 30, "seq:YG:4"), ("姓名", TEXT, 20, "person"), ("性别", LIST, 50, "choice:男|女"),
        ("部门", TEXT, 50, "pick:post:所属部门"), ("岗位", TEXT, 50, "pick:post:岗位名称"),
        ("入职日期", DATE, 0, "date:2012-03-01:2024-06-30"), ("手机", MOBILE, 20, "mobile"),
        ("身份证号", IDCARD, 18, "idcard"), ("基本工资", MONEY, 0, "round:3800:15000:100"),
        ("照片", IMAGE, 0, "photo"), ("电子邮箱", EMAIL, 100, "email")], 60),
    ("bank", "银行账户", [("账户名称", TEXT, 50, "fixed"), ("开户银行", LTEXT, 100, "fixed"),
                        ("账号", CODE, 30, "fixed"), ("币种", TEXT, 20, "fixed"), ("期初余额", MONEY, 0, "fixed")],
     "bank_accounts"),
    ("settle", "结算方式", [("结算方式", TEXT, 20, "fixed"), ("需要银行账户", BOOL, 0, "fixed")], "settlements"),
    ("expense", "费用项目", [("费用编码", CODE, 30, "fixed"), ("费用名称", TEXT, 50, "fixed"),
                         ("费用类别", LIST, 50, "fixed")], "expenses"),
    ("currency", "币种", [("币种", TEXT, 20, "fixed"), ("符号", TEXT, 20, "fixed"), ("汇率", DEC, 0, "fixed")],
     "currencies"),
    ("shift", "考勤班次", [("班次名称", TEXT, 20, "fixed"), ("上班时间", TIME, 0, "fixed"),
                        ("下班时间", TIME, 0, "fixed")], "shifts"),
    ("holiday", "节假日", [("日期", DATE, 0, "fixed"), ("名称", TEXT, 50, "fixed"), ("调休上班", BOOL, 0, "fixed")],
     "holidays"),
    ("room", "会议室", [("会议室", TEXT, 50, "fixed"), ("位置", TEXT, 50, "fixed"), ("容纳人数", INT, 0, "fixed"),
                      ("设备", LTEXT, 200, "fixed")], "rooms"),
    ("vehicle", "车辆档案", [("车牌号", CODE, 30, "fixed"), ("车型", TEXT, 50, "fixed"), ("座位数", INT, 0, "fixed"),
                         ("驾驶员", TEXT, 20, "fixed"), ("购置日期", DATE, 0, "fixed")], "vehicles"),
    ("project", "项目档案", [
        ("项目编号", CODE, 30, "seq:XM24:3"), ("项目名称", LTEXT, 100, "project"), ("负责人", TEXT, 20, "staff"),
        ("开始日期", DATE, 0, "date:2024-01-02:2024-06-30"), ("结束日期", DATE, 0, "after:开始日期:60:240"),
        ("预算金额", MONEY, 0, "round:50000:800000:5000"), ("状态", LIST, 50, "choice:进行中|进行中|已完成|暂停")], 20),
    ("equipment", "设备档案", [
        ("设备编号", CODE, 30, "seq:SB:3"), ("设备名称", LTEXT, 100, "choice:数控车床|立式加工中心|剪板机|折弯机|"
                                                                   "二氧化碳焊机|空压机|行车|叉车|激光切割机|喷涂线"),
        ("规格型号", LTEXT, 100, "choice:CK6140|VMC850|QC12Y-6×2500|WC67Y-100/3200|NB-350|22kW螺杆|10t双梁|3t电动|3000W|自动线"),
        ("使用部门", TEXT, 50, "const:生产部"), ("购置日期", DATE, 0, "date:2015-01-01:2023-12-31"),
        ("原值", MONEY, 0, "round:20000:600000:1000"), ("状态", LIST, 50, "choice:在用|在用|在用|维修|闲置")], 40),
    ("asset", "固定资产卡片", [
        ("资产编号", CODE, 30, "seq:ZC:4"), ("资产名称", LTEXT, 100, "choice:笔记本电脑|台式电脑|激光打印机|投影仪|"
                                                                    "办公桌|文件柜|空调|复印机|服务器|交换机"),
        ("资产类别", LIST, 50, "choice:电子设备|办公家具|电子设备|通用设备"), ("使用部门", TEXT, 50, "deptname"),
        ("原值", MONEY, 0, "round:1500:60000:100"), ("购置日期", DATE, 0, "date:2018-01-01:2024-03-31"),
        ("折旧年限", INT, 0, "choice:3|5|5|10"), ("残值率", PCT, 0, "const:0.05")], 50),
    ("contact", "客户联系人", [
        ("客户名称", LTEXT, 100, "pick:customer:客户名称"), ("姓名", TEXT, 20, "person"),
        ("职务", TEXT, 50, "choice:采购经理|采购员|总经理|技术主管|财务|仓库主管"), ("手机", MOBILE, 20, "mobile"),
        ("电子邮箱", EMAIL, 100, "email"), ("生日", DATE, 0, "date:1968-01-01:1998-12-31")], 200),
    ("price", "销售价格表", [
        ("物料编码", CODE, 30, "pick:material:物料编码"), ("物料名称", LTEXT, 100, "pick:material:物料名称"),
        ("客户类别", LIST, 50, "choice:A类客户|B类客户|C类客户"), ("单价", MONEY, 0, "price:标准售价"),
        ("生效日期", DATE, 0, "date:2024-01-01:2024-09-30")], 150),
]

# Line-item fields shared by many documents.
ITEM = [("物料编码", CODE, 30, "pick:material:物料编码"), ("物料名称", LTEXT, 100, "pick:material:物料名称"),
        ("规格型号", LTEXT, 100, "pick:material:规格型号"), ("单位", TEXT, 20, "pick:material:计量单位")]
ITEM_SALE = ITEM + [("数量", QTY, 0, "qty"), ("单价", MONEY, 0, "price:标准售价"), ("金额", MONEY, 0, "mul:数量:单价")]
ITEM_BUY = ITEM + [("数量", QTY, 0, "qty"), ("单价", MONEY, 0, "price:标准进价"), ("金额", MONEY, 0, "mul:数量:单价")]
ITEM_QTY = ITEM + [("数量", QTY, 0, "qty")]


def H(*fields):
    return list(fields)


# Reports: key, name, category, records, flow, tables as (part, name, tType, fields or derived key).
# part "H" is the record's main table (tType 0); "D", "D2" detail tables (tType 1); base tables used
# in a maintenance report appear as ("B", base key, "2").
REPORTS = [
    # Base data maintenance (tType 2 on base tables).
    ("R01", "客户资料维护", 13, 0, None, [("B", "customer", "2"), ("B", "contact", "2"), ("B", "price", "2")]),
    ("R02", "供应商资料维护", 13, 0, None, [("B", "supplier", "2")]),
    ("R03", "物料资料维护", 13, 0, None, [("B", "material", "2"), ("B", "matcat", "2"), ("B", "unit", "2")]),
    ("R04", "仓库与地区", 13, 0, None, [("B", "warehouse", "2"), ("B", "region", "2")]),
    ("R05", "人事资料维护", 13, 0, None, [("B", "employee", "2"), ("B", "post", "2")]),
    ("R06", "财务基础资料", 13, 0, None, [("B", "bank", "2"), ("B", "settle", "2"), ("B", "expense", "2"),
                                       ("B", "currency", "2")]),
    ("R07", "行政基础资料", 13, 0, None, [("B", "room", "2"), ("B", "vehicle", "2"), ("B", "holiday", "2"),
                                       ("B", "shift", "2")]),
    ("R08", "项目与设备资料", 13, 0, None, [("B", "project", "2"), ("B", "equipment", "2"), ("B", "asset", "2")]),
    # Sales.
    ("R10", "销售报价单", 5, 90, None, [
        ("H", "销售报价单", "0", H(("报价单号", CODE, 30, "bill:BJ"), ("报价日期", DATE, 0, "recdate"),
                              ("客户", LTEXT, 100, "pick:customer:客户名称"), ("联系人", TEXT, 20, "pick:customer:联系人"),
                              ("有效期至", DATE, 0, "recdate+15:30"), ("业务员", TEXT, 20, "oper"),
                              ("报价金额", MONEY, 0, "sum:D:金额"), ("备注", LTEXT, 200, "remark"))),
        ("D", "销售报价明细", "1", ITEM_SALE + [("交货期(天)", INT, 0, "int:7:45")])]),
    ("R11", "销售订单", 5, 160, None, [
        ("H", "销售订单", "0", H(("订单号", CODE, 30, "bill:XS"), ("订单日期", DATE, 0, "recdate"),
                             ("客户", LTEXT, 100, "pick:customer:客户名称"), ("客户编码", CODE, 30, "pick:customer:客户编码"),
                             ("交货日期", DATE, 0, "recdate+7:40"), ("业务员", TEXT, 20, "oper"),
                             ("结算方式", TEXT, 20, "pick:settle:结算方式"), ("订单金额", MONEY, 0, "sum:D:金额"),
                             ("大写金额", LTEXT, 100, "money_cn:订单金额"), ("备注", LTEXT, 200, "remark"))),
        ("D", "销售订单明细", "1", ITEM_SALE + [("已发货数量", QTY, 0, "part:数量"), ("交货日期", DATE, 0, "recdate+7:40")])]),
    ("R12", "销售发货单", 5, 140, None, [
        ("H", "销售发货单", "0", H(("发货单号", CODE, 30, "bill:FH"), ("发货日期", DATE, 0, "recdate"),
                              ("客户", LTEXT, 100, "pick:customer:客户名称"), ("源订单号", CODE, 30, "billref:R11"),
                              ("收货地址", LTEXT, 200, "pick:customer:地址"),
                              ("承运方式", LIST, 50, "choice:物流|快递|自提|送货"), ("运单号", CODE, 30, "waybill"))),
        ("D", "销售发货明细", "1", ITEM_SALE + [("仓库", TEXT, 50, "pick:warehouse:仓库名称")])]),
    ("R13", "销售退货单", 5, 25, None, [
        ("H", "销售退货单", "0", H(("退货单号", CODE, 30, "bill:XT"), ("退货日期", DATE, 0, "recdate"),
                              ("客户", LTEXT, 100, "pick:customer:客户名称"), ("原发货单号", CODE, 30, "billref:R12"),
                              ("退货原因", LTEXT, 200, "choice:质量问题|型号不符|客户取消|包装破损"))),
        ("D", "销售退货明细", "1", ITEM_SALE)]),
    ("R14", "销售发票", 5, 120, None, [
        ("H", "销售发票", "0", H(("发票号", CODE, 30, "invoice"), ("开票日期", DATE, 0, "recdate"),
                             ("客户", LTEXT, 100, "pick:customer:客户名称"), ("税号", CODE, 30, "pick:customer:税号"),
                             ("发票类型", LIST, 50, "choice:增值税专用发票|增值税专用发票|增值税普通发票"),
                             ("价税合计", MONEY, 0, "sum:D:价税合计"))),
        ("D", "销售发票明细", "1", ITEM_SALE + [("税率", PCT, 0, "const:0.13"), ("税额", MONEY, 0, "tax:金额:税率"),
                                          ("价税合计", MONEY, 0, "add:金额:税额")])]),
    ("R15", "收款单", 9, 130, None, [
        ("H", "收款单", "0", H(("收款单号", CODE, 30, "bill:SK"), ("收款日期", DATE, 0, "recdate"),
                            ("客户", LTEXT, 100, "pick:customer:客户名称"), ("收款金额", MONEY, 0, "sum:D:本次核销"),
                            ("结算方式", TEXT, 20, "pick:settle:结算方式"), ("银行账户", TEXT, 50, "pick:bank:账户名称"),
                            ("摘要", LTEXT, 200, "const:收到货款"))),
        ("D", "收款核销明细", "1", [("发票号", CODE, 30, "invoice"), ("发票金额", MONEY, 0, "round:2000:90000:10"),
                                 ("本次核销", MONEY, 0, "part:发票金额")])]),
    # Purchasing.
    ("R20", "采购申请单", 6, 70, "purchase_request", [
        ("H", "采购申请单", "0", H(("申请单号", CODE, 30, "bill:CS"), ("申请日期", DATE, 0, "recdate"),
                              ("申请部门", TEXT, 50, "dept"), ("申请人", TEXT, 20, "oper"),
                              ("需求日期", DATE, 0, "recdate+5:20"), ("用途", LTEXT, 200, "choice:生产备料|设备维修|"
                                                                                     "安全库存补充|新产品试制"),
                              ("预估金额", MONEY, 0, "sum:D:预估金额"))),
        ("D", "采购申请明细", "1", ITEM + [("数量", QTY, 0, "qty"), ("预估单价", MONEY, 0, "price:标准进价"),
                                     ("预估金额", MONEY, 0, "mul:数量:预估单价")])]),
    ("R21", "采购订单", 6, 120, None, [
        ("H", "采购订单", "0", H(("订单号", CODE, 30, "bill:CG"), ("订单日期", DATE, 0, "recdate"),
                             ("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("申请单号", CODE, 30, "billref:R20"),
                             ("交货日期", DATE, 0, "recdate+5:30"), ("采购员", TEXT, 20, "oper"),
                             ("订单金额", MONEY, 0, "sum:D:金额"))),
        ("D", "采购订单明细", "1", ITEM_BUY + [("已到货数量", QTY, 0, "part:数量")])]),
    ("R22", "采购入库单", 7, 130, None, [
        ("H", "采购入库单", "0", H(("入库单号", CODE, 30, "bill:RK"), ("入库日期", DATE, 0, "recdate"),
                              ("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("采购订单号", CODE, 30, "billref:R21"),
                              ("仓库", TEXT, 50, "pick:warehouse:仓库名称"), ("仓管员", TEXT, 20, "oper"))),
        ("D", "采购入库明细", "1", ITEM_BUY + [("仓库", TEXT, 50, "pick:warehouse:仓库名称")])]),
    ("R23", "采购退货单", 6, 20, None, [
        ("H", "采购退货单", "0", H(("退货单号", CODE, 30, "bill:CT"), ("退货日期", DATE, 0, "recdate"),
                              ("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("原入库单号", CODE, 30, "billref:R22"),
                              ("退货原因", LTEXT, 200, "choice:来料不良|数量多发|规格不符"))),
        ("D", "采购退货明细", "1", ITEM_BUY)]),
    ("R24", "采购发票", 6, 90, None, [
        ("H", "采购发票", "0", H(("发票号", CODE, 30, "invoice"), ("开票日期", DATE, 0, "recdate"),
                             ("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("价税合计", MONEY, 0, "sum:D:价税合计"))),
        ("D", "采购发票明细", "1", ITEM_BUY + [("税率", PCT, 0, "const:0.13"), ("税额", MONEY, 0, "tax:金额:税率"),
                                         ("价税合计", MONEY, 0, "add:金额:税额")])]),
    ("R25", "付款单", 9, 90, "payment", [
        ("H", "付款单", "0", H(("付款单号", CODE, 30, "bill:FK"), ("付款日期", DATE, 0, "recdate"),
                            ("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("付款金额", MONEY, 0, "sum:D:本次付款"),
                            ("结算方式", TEXT, 20, "pick:settle:结算方式"), ("银行账户", TEXT, 50, "pick:bank:账户名称"),
                            ("摘要", LTEXT, 200, "const:支付货款"))),
        ("D", "付款明细", "1", [("发票号", CODE, 30, "invoice"), ("发票金额", MONEY, 0, "round:1000:80000:10"),
                             ("本次付款", MONEY, 0, "part:发票金额")])]),
    ("R26", "采购合同", 6, 30, None, [
        ("H", "采购合同", "0", H(("合同编号", CODE, 30, "bill:HTC"), ("签订日期", DATE, 0, "recdate"),
                             ("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("合同金额", MONEY, 0, "sum:D:金额"),
                             ("有效期至", DATE, 0, "recdate+180:365"))),
        ("D", "采购合同明细", "1", ITEM_BUY)]),
    ("R27", "供应商评估表", 6, 24, None, [
        ("H", "供应商评估表", "0", H(("评估期间", TEXT, 20, "quarter"), ("供应商", LTEXT, 100, "pick:supplier:供应商名称"),
                                ("评估人", TEXT, 20, "oper"), ("总分", DEC, 0, "sum:D:得分"),
                                ("等级", LIST, 50, "choice:优秀|良好|良好|合格"))),
        ("D", "评估项目", "1", [("评估项目", TEXT, 50, "cycle:质量|交期|价格|服务|配合度"),
                             ("权重", PCT, 0, "const:0.2"), ("得分", DEC, 0, "int:12:20")])]),
    # Stock.
    ("R30", "销售出库单", 7, 150, None, [
        ("H", "销售出库单", "0", H(("出库单号", CODE, 30, "bill:CK"), ("出库日期", DATE, 0, "recdate"),
                              ("客户", LTEXT, 100, "pick:customer:客户名称"), ("发货单号", CODE, 30, "billref:R12"),
                              ("仓库", TEXT, 50, "pick:warehouse:仓库名称"), ("仓管员", TEXT, 20, "oper"))),
        ("D", "销售出库明细", "1", ITEM_SALE + [("仓库", TEXT, 50, "pick:warehouse:仓库名称")])]),
    ("R31", "其他入库单", 7, 40, None, [
        ("H", "其他入库单", "0", H(("单号", CODE, 30, "bill:QR"), ("日期", DATE, 0, "recdate"),
                              ("入库类别", LIST, 50, "choice:盘盈|赠品|退料|其他"), ("仓库", TEXT, 50, "pick:warehouse:仓库名称"),
                              ("经办人", TEXT, 20, "oper"))),
        ("D", "其他入库明细", "1", ITEM_BUY + [("仓库", TEXT, 50, "pick:warehouse:仓库名称")])]),
    ("R32", "其他出库单", 7, 40, None, [
        ("H", "其他出库单", "0", H(("单号", CODE, 30, "bill:QC"), ("日期", DATE, 0, "recdate"),
                              ("出库类别", LIST, 50, "choice:盘亏|样品|报废|其他"), ("仓库", TEXT, 50, "pick:warehouse:仓库名称"),
                              ("经办人", TEXT, 20, "oper"))),
        ("D", "其他出库明细", "1", ITEM_BUY + [("仓库", TEXT, 50, "pick:warehouse:仓库名称")])]),
    ("R33", "调拨单", 7, 35, None, [
        ("H", "调拨单", "0", H(("调拨单号", CODE, 30, "bill:DB"), ("日期", DATE, 0, "recdate"),
                            ("调出仓库", TEXT, 50, "pick:warehouse:仓库名称"), ("调入仓库", TEXT, 50, "const:成品仓"),
                            ("经办人", TEXT, 20, "oper"))),
        ("D", "调拨明细", "1", ITEM_QTY)]),
    ("R34", "盘点单", 7, 12, None, [
        ("H", "盘点单", "0", H(("盘点单号", CODE, 30, "bill:PD"), ("盘点日期", DATE, 0, "recdate"),
                            ("仓库", TEXT, 50, "pick:warehouse:仓库名称"), ("盘点人", TEXT, 20, "oper"))),
        ("D", "盘点明细", "1", ITEM + [("账面数量", QTY, 0, "qty"), ("实盘数量", QTY, 0, "near:账面数量"),
                                 ("差异数量", QTY, 0, "sub:实盘数量:账面数量")])]),
    ("R35", "生产领料单", 7, 110, None, [
        ("H", "生产领料单", "0", H(("领料单号", CODE, 30, "bill:LL"), ("日期", DATE, 0, "recdate"),
                              ("生产任务单号", CODE, 30, "billref:R41"), ("领料部门", TEXT, 50, "const:生产部"),
                              ("仓库", TEXT, 50, "const:原料仓"))),
        ("D", "领料明细", "1", ITEM_QTY)]),
    ("R36", "产品入库单", 7, 80, None, [
        ("H", "产品入库单", "0", H(("入库单号", CODE, 30, "bill:CR"), ("日期", DATE, 0, "recdate"),
                              ("生产任务单号", CODE, 30, "billref:R41"), ("仓库", TEXT, 50, "const:成品仓"))),
        ("D", "产品入库明细", "1", ITEM + [("数量", QTY, 0, "qty"), ("单位成本", MONEY, 0, "price:标准进价"),
                                     ("金额", MONEY, 0, "mul:数量:单位成本")])]),
    ("R37", "库存预警设置", 7, 6, None, [
        ("H", "库存预警设置", "0", H(("仓库", TEXT, 50, "pick:warehouse:仓库名称"), ("设置人", TEXT, 20, "oper"))),
        ("D", "预警物料", "1", ITEM + [("最低库存", QTY, 0, "qty"), ("最高库存", QTY, 0, "scale:最低库存:5")])]),
    # Production and quality.
    ("R40", "生产计划单", 8, 12, None, [
        ("H", "生产计划单", "0", H(("计划单号", CODE, 30, "bill:JH"), ("计划月份", TEXT, 20, "month"),
                              ("编制人", TEXT, 20, "oper"))),
        ("D", "生产计划明细", "1", ITEM + [("计划数量", QTY, 0, "qty"), ("开工日期", DATE, 0, "recdate+1:10"),
                                     ("完工日期", DATE, 0, "recdate+12:28")])]),
    ("R41", "生产任务单", 8, 90, None, [
        ("H", "生产任务单", "0", H(("任务单号", CODE, 30, "bill:RW"), ("下达日期", DATE, 0, "recdate"),
                              ("产品编码", CODE, 30, "pick:material:物料编码"), ("产品名称", LTEXT, 100, "pick:material:物料名称"),
                              ("数量", QTY, 0, "int:2:30"), ("完工日期", DATE, 0, "recdate+7:25"),
                              ("车间", LIST, 50, "choice:装配车间|机加车间|焊接车间"))),
        ("D", "物料需求", "1", ITEM + [("需求数量", QTY, 0, "qty"), ("已领数量", QTY, 0, "part:需求数量")]),
        ("D2", "工序安排", "1", [("工序号", INT, 0, "line10"), ("工序名称", TEXT, 50, "cycle:下料|焊接|机加|装配|调试|包装"),
                               ("工时", DEC, 0, "dec:0.5:16"), ("负责人", TEXT, 20, "staff")])]),
    ("R42", "工序汇报单", 8, 110, None, [
        ("H", "工序汇报单", "0", H(("汇报单号", CODE, 30, "bill:HB"), ("日期", DATE, 0, "recdate"),
                              ("任务单号", CODE, 30, "billref:R41"), ("车间", LIST, 50, "choice:装配车间|机加车间|焊接车间"))),
        ("D", "汇报明细", "1", [("工序名称", TEXT, 50, "cycle:下料|焊接|机加|装配|调试|包装"),
                             ("完成数量", QTY, 0, "int:1:30"), ("合格数量", QTY, 0, "part:完成数量"),
                             ("工时", DEC, 0, "dec:0.5:10"), ("操作工", TEXT, 20, "staff")])]),
    ("R43", "质量检验单", 8, 80, None, [
        ("H", "质量检验单", "0", H(("检验单号", CODE, 30, "bill:ZJ"), ("检验日期", DATE, 0, "recdate"),
                              ("来源单号", CODE, 30, "billref:R22"), ("检验类别", LIST, 50, "choice:来料检验|过程检验|成品检验"),
                              ("检验员", TEXT, 20, "oper"), ("结论", LIST, 50, "choice:合格|合格|合格|让步接收|不合格"))),
        ("D", "检验项目", "1", [("检验项目", TEXT, 50, "cycle:外观|尺寸|性能|包装|标识"),
                             ("标准", LTEXT, 100, "const:按图纸及技术协议"), ("实测值", TEXT, 50, "choice:符合|符合|偏差0.1mm|符合"),
                             ("判定", LIST, 50, "choice:合格|合格|合格|不合格")]),
        ("D2", "不良明细", "1", [("不良类型", TEXT, 50, "defect"), ("数量", QTY, 0, "int:1:8"),
                               ("原因分析", LTEXT, 200, "choice:操作不当|设备精度|来料问题|工艺缺陷")])]),
    ("R44", "设备维修单", 8, 45, None, [
        ("H", "设备维修单", "0", H(("维修单号", CODE, 30, "bill:WX"), ("报修日期", DATE, 0, "recdate"),
                              ("设备编号", CODE, 30, "pick:equipment:设备编号"), ("设备名称", LTEXT, 100, "pick:equipment:设备名称"),
                              ("故障描述", LTEXT, 200, "choice:无法启动|异响|漏油|精度下降|报警停机"),
                              ("维修人", TEXT, 20, "staff"), ("完成日期", DATE, 0, "recdate+0:5"),
                              ("维修费用", MONEY, 0, "sum:D:金额"))),
        ("D", "更换配件", "1", ITEM_BUY)]),
    ("R45", "委外加工单", 8, 25, None, [
        ("H", "委外加工单", "0", H(("加工单号", CODE, 30, "bill:WW"), ("日期", DATE, 0, "recdate"),
                              ("加工单位", LTEXT, 100, "pick:supplier:供应商名称"), ("交期", DATE, 0, "recdate+10:30"),
                              ("加工费", MONEY, 0, "sum:D:金额"))),
        ("D", "委外加工明细", "1", ITEM_BUY + [("加工要求", LTEXT, 200, "choice:热处理|镀锌|喷塑|精磨")])]),
    # Finance.
    ("R50", "费用报销单", 9, 150, "expense", [
        ("H", "费用报销单", "0", H(("报销单号", CODE, 30, "bill:BX"), ("报销日期", DATE, 0, "recdate"),
                              ("报销人", TEXT, 20, "oper"), ("部门", TEXT, 50, "dept"),
                              ("报销金额", MONEY, 0, "sum:D:金额"), ("大写金额", LTEXT, 100, "money_cn:报销金额"),
                              ("项目", LTEXT, 100, "pick:project:项目名称"))),
        ("D", "报销明细", "1", [("费用项目", TEXT, 50, "pick:expense:费用名称"), ("发生日期", DATE, 0, "recdate-20:0"),
                             ("金额", MONEY, 0, "round:20:3000:1"), ("票据张数", INT, 0, "int:1:6"),
                             ("说明", LTEXT, 200, "remark")])]),
    ("R51", "借款单", 9, 40, "loan", [
        ("H", "借款单", "0", H(("借款单号", CODE, 30, "bill:JK"), ("借款日期", DATE, 0, "recdate"),
                            ("借款人", TEXT, 20, "oper"), ("部门", TEXT, 50, "dept"),
                            ("借款金额", MONEY, 0, "round:500:20000:100"), ("大写金额", LTEXT, 100, "money_cn:借款金额"),
                            ("用途", LTEXT, 200, "choice:出差备用金|采购备用金|展会费用|客户招待"),
                            ("预计还款日", DATE, 0, "recdate+15:60")))]),
    ("R52", "还款单", 9, 30, None, [
        ("H", "还款单", "0", H(("还款单号", CODE, 30, "bill:HK"), ("还款日期", DATE, 0, "recdate"),
                            ("还款人", TEXT, 20, "oper"), ("借款单号", CODE, 30, "billref:R51"),
                            ("还款金额", MONEY, 0, "round:500:20000:100")))]),
    ("R53", "资金日报", 9, 60, None, [
        ("H", "资金日报", "0", H(("日期", DATE, 0, "recdate"), ("编制人", TEXT, 20, "oper"),
                             ("收入合计", MONEY, 0, "sum:D:收入"), ("支出合计", MONEY, 0, "sum:D:支出"))),
        ("D", "账户收支", "1", [("银行账户", TEXT, 50, "cyclepick:bank:账户名称"), ("期初余额", MONEY, 0, "round:10000:900000:1"),
                             ("收入", MONEY, 0, "round:0:80000:1"), ("支出", MONEY, 0, "round:0:60000:1"),
                             ("期末余额", MONEY, 0, "balance:期初余额:收入:支出")])]),
    ("R54", "固定资产折旧表", 9, 9, None, [
        ("H", "固定资产折旧表", "0", H(("期间", TEXT, 20, "month"), ("编制人", TEXT, 20, "oper"),
                                 ("本期折旧合计", MONEY, 0, "sum:D:本期折旧"))),
        ("D", "折旧明细", "1", [("资产编号", CODE, 30, "pick:asset:资产编号"), ("资产名称", LTEXT, 100, "pick:asset:资产名称"),
                             ("原值", MONEY, 0, "pick:asset:原值"), ("本期折旧", MONEY, 0, "depreciation:原值"),
                             ("累计折旧", MONEY, 0, "scale:本期折旧:12"), ("净值", MONEY, 0, "sub:原值:累计折旧")])]),
    ("R55", "预算编制", 9, 8, None, [
        ("H", "预算编制", "0", H(("预算年度", INT, 0, "const:2024"), ("部门", TEXT, 50, "dept"),
                             ("预算合计", MONEY, 0, "sum:D:全年预算"))),
        ("D", "预算明细", "1", [("费用项目", TEXT, 50, "pick:expense:费用名称"), ("全年预算", MONEY, 0, "round:5000:200000:1000"),
                             ("一季度", MONEY, 0, "quarter_of:全年预算"), ("二季度", MONEY, 0, "quarter_of:全年预算"),
                             ("三季度", MONEY, 0, "quarter_of:全年预算"), ("四季度", MONEY, 0, "quarter_of:全年预算")])]),
    # Human resources.
    ("R60", "请假单", 10, 130, "leave", [
        ("H", "请假单", "0", H(("单号", CODE, 30, "bill:QJ"), ("申请人", TEXT, 20, "oper"), ("部门", TEXT, 50, "dept"),
                            ("请假类型", LIST, 50, "choice:事假|病假|年假|年假|调休|婚假"),
                            ("开始时间", DATETIME, 0, "recdate+1:10 09:00"), ("结束时间", DATETIME, 0, "after:开始时间:0:4 18:00"),
                            ("天数", DEC, 0, "days:开始时间:结束时间"), ("事由", LTEXT, 200, "leave")))]),
    ("R61", "加班单", 10, 60, "overtime", [
        ("H", "加班单", "0", H(("单号", CODE, 30, "bill:JB"), ("部门", TEXT, 50, "dept"), ("申请人", TEXT, 20, "oper"),
                            ("合计小时", DEC, 0, "sum:D:小时数"))),
        ("D", "加班明细", "1", [("姓名", TEXT, 20, "staff"), ("日期", DATE, 0, "recdate+0:3"),
                             ("开始时间", TIME, 0, "const:1900-01-01 18:00:00"), ("结束时间", TIME, 0, "const:1900-01-01 21:00:00"),
                             ("小时数", DEC, 0, "const:3"), ("工作内容", LTEXT, 200, "work")])]),
    ("R62", "出差申请单", 10, 50, "travel", [
        ("H", "出差申请单", "0", H(("单号", CODE, 30, "bill:CC"), ("申请人", TEXT, 20, "oper"), ("部门", TEXT, 50, "dept"),
                              ("出差地点", TEXT, 50, "city"), ("开始日期", DATE, 0, "recdate+2:10"),
                              ("结束日期", DATE, 0, "after:开始日期:1:6"), ("事由", LTEXT, 200, "choice:拜访客户|供应商考察|"
                                                                                          "参加展会|设备验收|技术交流"),
                              ("预计费用", MONEY, 0, "round:800:8000:100"))),
        ("D", "行程安排", "1", [("日期", DATE, 0, "recdate+2:10"), ("出发地", TEXT, 50, "const:宁波市"),
                             ("目的地", TEXT, 50, "city"), ("交通工具", LIST, 50, "choice:高铁|飞机|自驾|大巴")])]),
    ("R63", "考勤月报", 10, 40, None, [
        ("H", "考勤月报", "0", H(("月份", TEXT, 20, "month"), ("部门", TEXT, 50, "dept"))),
        ("D", "考勤明细", "1", [("工号", CODE, 30, "pick:employee:工号"), ("姓名", TEXT, 20, "pick:employee:姓名"),
                             ("应出勤天数", DEC, 0, "const:22"), ("实际出勤天数", DEC, 0, "int:18:22"),
                             ("迟到次数", INT, 0, "int:0:3"), ("请假天数", DEC, 0, "sub:应出勤天数:实际出勤天数"),
                             ("加班小时", DEC, 0, "int:0:24")])]),
    ("R64", "工资表", 10, 36, None, [
        ("H", "工资表", "0", H(("月份", TEXT, 20, "month"), ("部门", TEXT, 50, "dept"), ("实发合计", MONEY, 0, "sum:D:实发工资"))),
        ("D", "工资明细", "1", [("工号", CODE, 30, "pick:employee:工号"), ("姓名", TEXT, 20, "pick:employee:姓名"),
                             ("基本工资", MONEY, 0, "pick:employee:基本工资"), ("岗位津贴", MONEY, 0, "round:200:2000:50"),
                             ("加班费", MONEY, 0, "round:0:1200:10"), ("扣款", MONEY, 0, "round:0:300:10"),
                             ("应发工资", MONEY, 0, "gross:基本工资:岗位津贴:加班费:扣款"), ("个税", MONEY, 0, "income_tax:应发工资"),
                             ("实发工资", MONEY, 0, "sub:应发工资:个税")])]),
    ("R65", "招聘申请", 10, 15, "recruit", [
        ("H", "招聘申请", "0", H(("单号", CODE, 30, "bill:ZP"), ("部门", TEXT, 50, "dept"),
                             ("岗位", TEXT, 50, "pick:post:岗位名称"), ("人数", INT, 0, "int:1:4"),
                             ("任职要求", LTEXT, 200, "choice:大专以上，两年以上相关经验|本科以上，熟悉办公软件|"
                                                     "中专以上，能适应倒班|持有相关上岗证"),
                             ("到岗日期", DATE, 0, "recdate+20:60")))]),
    ("R66", "转正申请", 10, 14, None, [
        ("H", "转正申请", "0", H(("姓名", TEXT, 20, "staff"), ("部门", TEXT, 50, "dept"), ("入职日期", DATE, 0, "recdate-90:120"),
                             ("转正日期", DATE, 0, "recdate"), ("自我评价", MEMO, 0, "work")))]),
    ("R67", "离职申请", 10, 10, "resign", [
        ("H", "离职申请", "0", H(("姓名", TEXT, 20, "staff"), ("部门", TEXT, 50, "dept"), ("离职日期", DATE, 0, "recdate+15:30"),
                             ("离职原因", LTEXT, 200, "choice:个人发展|家庭原因|回乡发展|继续深造")))]),
    ("R68", "培训记录", 10, 18, None, [
        ("H", "培训记录", "0", H(("培训主题", LTEXT, 100, "choice:安全生产培训|新员工入职培训|质量意识培训|"
                                                    "办公软件培训|消防演练"), ("日期", DATE, 0, "recdate"),
                             ("讲师", TEXT, 20, "staff"), ("地点", TEXT, 50, "pick:room:会议室"))),
        ("D", "参训人员", "1", [("工号", CODE, 30, "pick:employee:工号"), ("姓名", TEXT, 20, "pick:employee:姓名"),
                             ("部门", TEXT, 50, "pick:employee:部门"), ("成绩", INT, 0, "int:70:100")])]),
    # Administration.
    ("R70", "用车申请", 11, 70, "car", [
        ("H", "用车申请", "0", H(("单号", CODE, 30, "bill:YC"), ("申请人", TEXT, 20, "oper"),
                             ("车牌号", CODE, 30, "pick:vehicle:车牌号"), ("用车日期", DATE, 0, "recdate+0:3"),
                             ("目的地", TEXT, 50, "city"), ("事由", LTEXT, 200, "choice:送货|接待客户|外出办事|参加会议"),
                             ("里程(公里)", INT, 0, "int:10:400")))]),
    ("R71", "会议室预订", 11, 90, None, [
        ("H", "会议室预订", "0", H(("会议室", TEXT, 50, "pick:room:会议室"), ("日期", DATE, 0, "recdate+0:7"),
                              ("开始时间", TIME, 0, "choice:1900-01-01 09:00:00|1900-01-01 10:30:00|1900-01-01 14:00:00"),
                              ("结束时间", TIME, 0, "choice:1900-01-01 10:00:00|1900-01-01 12:00:00|1900-01-01 16:30:00"),
                              ("会议主题", LTEXT, 100, "choice:周例会|客户洽谈|项目评审|月度总结|供应商会议"),
                              ("参会人数", INT, 0, "int:3:20")))]),
    ("R72", "办公用品申领", 11, 45, None, [
        ("H", "办公用品申领", "0", H(("单号", CODE, 30, "bill:BG"), ("部门", TEXT, 50, "dept"), ("申领人", TEXT, 20, "oper"),
                                ("日期", DATE, 0, "recdate"))),
        ("D", "申领明细", "1", [("用品名称", TEXT, 50, "choice:A4复印纸|中性笔|文件夹|订书机|计算器|笔记本|硒鼓|白板笔"),
                             ("单位", TEXT, 20, "choice:包|支|个|台|本|盒"), ("数量", QTY, 0, "int:1:20")])]),
    ("R73", "合同登记", 11, 40, "contract", [
        ("H", "合同登记", "0", H(("合同编号", CODE, 30, "bill:HT"), ("合同名称", LTEXT, 100, "choice:产品购销合同|设备采购合同|"
                                                                                      "技术服务合同|租赁合同|委托加工合同"),
                             ("对方单位", LTEXT, 100, "pick:customer:客户名称"), ("签订日期", DATE, 0, "recdate"),
                             ("合同金额", MONEY, 0, "round:10000:900000:1000"), ("开始日期", DATE, 0, "recdate+0:10"),
                             ("结束日期", DATE, 0, "after:开始日期:90:365"), ("经办人", TEXT, 20, "oper"))),
        ("D", "付款计划", "1", [("期次", INT, 0, "line"), ("计划日期", DATE, 0, "recdate+10:200"),
                             ("计划金额", MONEY, 0, "round:2000:200000:1000"), ("已付金额", MONEY, 0, "part:计划金额")])]),
    ("R74", "客户拜访记录", 11, 120, None, [
        ("H", "客户拜访记录", "0", H(("拜访日期", DATE, 0, "recdate"), ("客户", LTEXT, 100, "pick:customer:客户名称"),
                                ("联系人", TEXT, 20, "pick:customer:联系人"), ("拜访方式", LIST, 50, "choice:上门|电话|视频|展会"),
                                ("拜访内容", MEMO, 0, "choice:介绍新产品|了解设备使用情况|催收货款|洽谈年度合同|处理售后问题"),
                                ("下次跟进日期", DATE, 0, "recdate+7:30")))]),
    ("R75", "售后服务单", 11, 60, None, [
        ("H", "售后服务单", "0", H(("服务单号", CODE, 30, "bill:SH"), ("客户", LTEXT, 100, "pick:customer:客户名称"),
                              ("报修日期", DATE, 0, "recdate"), ("产品", LTEXT, 100, "pick:material:物料名称"),
                              ("问题描述", LTEXT, 200, "choice:运行异响|皮带跑偏|电机过热|控制柜报警|无法启动"),
                              ("服务人员", TEXT, 20, "staff"), ("完成日期", DATE, 0, "recdate+1:6"),
                              ("满意度", LIST, 50, "choice:非常满意|满意|满意|一般"))),
        ("D", "服务用料", "1", ITEM_SALE)]),
    ("R76", "客户投诉处理单", 11, 20, None, [
        ("H", "客户投诉处理单", "0", H(("单号", CODE, 30, "bill:TS"), ("客户", LTEXT, 100, "pick:customer:客户名称"),
                                 ("日期", DATE, 0, "recdate"), ("投诉内容", MEMO, 0, "choice:交货延迟|产品质量问题|"
                                                                                 "服务响应慢|发票开具错误"),
                                 ("责任部门", TEXT, 50, "choice:销售部|生产部|质检部|财务部"),
                                 ("处理结果", MEMO, 0, "choice:已补发|已维修|已退换|已致歉并改进流程")))]),
    ("R77", "印章使用申请", 11, 35, "seal", [
        ("H", "印章使用申请", "0", H(("单号", CODE, 30, "bill:YZ"), ("申请人", TEXT, 20, "oper"),
                                ("印章类型", LIST, 50, "choice:公章|合同专用章|财务专用章|法人章"),
                                ("用途", LTEXT, 200, "choice:签订合同|投标文件|开具证明|银行业务"), ("份数", INT, 0, "int:1:5")))]),
    ("R78", "资产领用单", 11, 30, None, [
        ("H", "资产领用单", "0", H(("单号", CODE, 30, "bill:LY"), ("领用人", TEXT, 20, "oper"), ("部门", TEXT, 50, "dept"),
                              ("日期", DATE, 0, "recdate"))),
        ("D", "领用资产", "1", [("资产编号", CODE, 30, "pick:asset:资产编号"), ("资产名称", LTEXT, 100, "pick:asset:资产名称"),
                             ("数量", QTY, 0, "const:1")])]),
    ("R79", "工作周报", 11, 160, None, [
        ("H", "工作周报", "0", H(("周次", TEXT, 20, "week"), ("姓名", TEXT, 20, "oper"), ("部门", TEXT, 50, "dept"))),
        ("D", "周报内容", "1", [("工作内容", LTEXT, 200, "work"), ("完成情况", LIST, 50, "choice:已完成|已完成|进行中|延期"),
                             ("下周计划", LTEXT, 200, "work")])]),
    # Projects.
    ("R80", "项目立项", 12, 20, None, [
        ("H", "项目立项", "0", H(("项目编号", CODE, 30, "pick:project:项目编号"), ("项目名称", LTEXT, 100, "pick:project:项目名称"),
                             ("负责人", TEXT, 20, "pick:project:负责人"), ("预算", MONEY, 0, "pick:project:预算金额"),
                             ("开始日期", DATE, 0, "pick:project:开始日期"), ("结束日期", DATE, 0, "pick:project:结束日期"))),
        ("D", "项目里程碑", "1", [("里程碑", TEXT, 50, "cycle:立项|方案评审|样机完成|试运行|验收"),
                              ("计划日期", DATE, 0, "recdate+10:200"), ("完成标准", LTEXT, 200, "const:评审通过并形成纪要")])]),
    ("R81", "项目费用登记", 12, 70, None, [
        ("H", "项目费用登记", "0", H(("项目", LTEXT, 100, "pick:project:项目名称"), ("日期", DATE, 0, "recdate"),
                                ("登记人", TEXT, 20, "oper"), ("合计", MONEY, 0, "sum:D:金额"))),
        ("D", "费用明细", "1", [("费用项目", TEXT, 50, "pick:expense:费用名称"), ("金额", MONEY, 0, "round:50:8000:1"),
                             ("说明", LTEXT, 200, "remark")])]),
    ("R82", "任务分派单", 12, 50, None, [
        ("H", "任务分派单", "0", H(("任务名称", LTEXT, 100, "work"), ("项目", LTEXT, 100, "pick:project:项目名称"),
                              ("负责人", TEXT, 20, "staff"), ("截止日期", DATE, 0, "recdate+3:30"),
                              ("优先级", LIST, 50, "choice:高|中|中|低")))]),
    # Further documents of the demonstration company.
    ("R16", "销售合同", 5, 35, None, [
        ("H", "销售合同", "0", H(("合同编号", CODE, 30, "bill:HTX"), ("签订日期", DATE, 0, "recdate"),
                             ("客户", LTEXT, 100, "pick:customer:客户名称"), ("合同金额", MONEY, 0, "sum:D:金额"),
                             ("交货期限", DATE, 0, "recdate+20:90"), ("付款方式", LIST, 50, "choice:预付30%|月结30天|货到付款"))),
        ("D", "销售合同明细", "1", ITEM_SALE)]),
    ("R17", "样品申请单", 5, 30, None, [
        ("H", "样品申请单", "0", H(("申请单号", CODE, 30, "bill:YP"), ("申请日期", DATE, 0, "recdate"),
                              ("客户", LTEXT, 100, "pick:customer:客户名称"), ("申请人", TEXT, 20, "oper"),
                              ("是否收费", BOOL, 0, "bool:0.3"))),
        ("D", "样品明细", "1", ITEM_QTY)]),
    ("R18", "客户信用评估", 5, 24, None, [
        ("H", "客户信用评估", "0", H(("客户", LTEXT, 100, "pick:customer:客户名称"), ("评估日期", DATE, 0, "recdate"),
                                ("建议额度", MONEY, 0, "round:50000:600000:10000"), ("信用等级", LIST, 50, "choice:AAA|AA|A|B"))),
        ("D", "评估指标", "1", [("指标", TEXT, 50, "cycle:经营年限|付款记录|年采购额|行业前景"),
                             ("得分", INT, 0, "int:10:25"), ("说明", LTEXT, 200, "remark")])]),
    ("R28", "询价比价单", 6, 28, None, [
        ("H", "询价比价单", "0", H(("比价单号", CODE, 30, "bill:BJJ"), ("日期", DATE, 0, "recdate"),
                              ("物料名称", LTEXT, 100, "pick:material:物料名称"), ("采购员", TEXT, 20, "oper"),
                              ("选定供应商", LTEXT, 100, "pick:supplier:供应商名称"))),
        ("D", "报价明细", "1", [("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("报价", MONEY, 0, "round:50:5000:1"),
                             ("交期(天)", INT, 0, "int:3:30"), ("备注", LTEXT, 200, "remark")])]),
    ("R38", "物料替代单", 7, 16, None, [
        ("H", "物料替代单", "0", H(("单号", CODE, 30, "bill:TD"), ("日期", DATE, 0, "recdate"),
                              ("原物料", LTEXT, 100, "pick:material:物料名称"), ("原因", LTEXT, 200, "choice:原物料缺货|"
                                                                                       "降低成本|设计变更"))),
        ("D", "替代物料", "1", ITEM + [("替代比例", PCT, 0, "const:1")])]),
    ("R46", "设备巡检记录", 8, 60, None, [
        ("H", "设备巡检记录", "0", H(("巡检日期", DATE, 0, "recdate"), ("巡检人", TEXT, 20, "oper"),
                                ("班次", TEXT, 20, "pick:shift:班次名称"))),
        ("D", "巡检明细", "1", [("设备编号", CODE, 30, "pick:equipment:设备编号"), ("设备名称", LTEXT, 100, "pick:equipment:设备名称"),
                             ("运行状态", LIST, 50, "choice:正常|正常|正常|异常"), ("处理措施", LTEXT, 200, "choice:无|紧固|润滑|报修")])]),
    ("R47", "安全检查记录", 8, 24, None, [
        ("H", "安全检查记录", "0", H(("检查日期", DATE, 0, "recdate"), ("检查人", TEXT, 20, "oper"),
                                ("检查区域", LIST, 50, "choice:装配车间|机加车间|焊接车间|仓库|办公区"))),
        ("D", "检查项目", "1", [("检查项目", TEXT, 50, "cycle:消防器材|安全通道|用电安全|劳保穿戴|设备防护"),
                             ("结果", LIST, 50, "choice:合格|合格|合格|整改"), ("整改期限", DATE, 0, "recdate+3:10")])]),
    ("R56", "预算执行分析", 9, 12, None, [
        ("H", "预算执行分析", "0", H(("月份", TEXT, 20, "month"), ("部门", TEXT, 50, "dept"), ("编制人", TEXT, 20, "oper"))),
        ("D", "执行明细", "1", [("费用项目", TEXT, 50, "pick:expense:费用名称"), ("预算金额", MONEY, 0, "round:2000:50000:100"),
                             ("实际金额", MONEY, 0, "part:预算金额"), ("执行率", PCT, 0, "ratio:实际金额:预算金额")])]),
    ("R57", "应收调整单", 9, 15, None, [
        ("H", "应收调整单", "0", H(("单号", CODE, 30, "bill:YS"), ("日期", DATE, 0, "recdate"),
                              ("客户", LTEXT, 100, "pick:customer:客户名称"), ("调整金额", MONEY, 0, "sum:D:金额"))),
        ("D", "调整明细", "1", [("调整原因", LTEXT, 200, "choice:价格折让|尾差处理|运费补收"), ("金额", MONEY, 0, "round:10:2000:1")])]),
    ("R58", "应付调整单", 9, 12, None, [
        ("H", "应付调整单", "0", H(("单号", CODE, 30, "bill:YF"), ("日期", DATE, 0, "recdate"),
                              ("供应商", LTEXT, 100, "pick:supplier:供应商名称"), ("调整金额", MONEY, 0, "sum:D:金额"))),
        ("D", "调整明细", "1", [("调整原因", LTEXT, 200, "choice:质量扣款|价格折让|尾差处理"), ("金额", MONEY, 0, "round:10:3000:1")])]),
    ("R69", "绩效考核表", 10, 40, None, [
        ("H", "绩效考核表", "0", H(("考核期间", TEXT, 20, "quarter"), ("被考核人", TEXT, 20, "staff"), ("部门", TEXT, 50, "dept"),
                              ("总分", DEC, 0, "sum:D:得分"))),
        ("D", "考核指标", "1", [("指标", TEXT, 50, "cycle:工作业绩|工作质量|协作精神|出勤纪律"), ("权重", PCT, 0, "const:0.25"),
                             ("得分", DEC, 0, "int:15:25")])]),
    ("R83", "项目进度汇报", 12, 40, None, [
        ("H", "项目进度汇报", "0", H(("项目", LTEXT, 100, "pick:project:项目名称"), ("汇报日期", DATE, 0, "recdate"),
                                ("汇报人", TEXT, 20, "oper"), ("总体进度", PCT, 0, "dec:0.1:1"))),
        ("D", "进度明细", "1", [("工作项", LTEXT, 100, "work"), ("完成比例", PCT, 0, "dec:0:1"),
                             ("存在问题", LTEXT, 200, "choice:无|等待客户确认|物料未到|人手不足")])]),
    # Statistics over derived tables (see DERIVED_TABLES).
    ("R90", "销售统计分析", 14, 12, None, [
        ("H", "销售统计", "0", H(("统计月份", TEXT, 20, "month"), ("统计人", TEXT, 20, "oper"))),
        ("V", "sales_lines", "1"), ("V", "customer_list", "1")]),
    ("R91", "请假汇总", 14, 0, None, [("V", "leave_records", "0"), ("V", "staff_list", "1")]),
    ("R92", "采购执行跟踪", 14, 0, None, [("V", "purchase_lines", "1"), ("V", "customer_list", "1")]),
    ("R93", "库存查询", 14, 0, None, [("I", 1, "2"), ("I", "stock_alarm", "2")]),
    ("R94", "应收应付查询", 14, 0, None, [("I", "receivable", "2"), ("I", "payable", "2")]),
]

# Physical data tables that belong to no report: archived copies kept for reference.
ARCHIVE_TABLES = [
    ("archive_orders", "销售订单(2023年归档)", "R11.H", 60),
    ("archive_order_lines", "销售订单明细(2023年归档)", "R11.D", 200),
    ("archive_expenses", "费用报销(2023年归档)", "R50.D", 150),
]

# Derived DIY tables: views that rename columns of another table (built by the installer).
# key, name, source table, [(own caption, source caption)], shipped as a physical table too.
DERIVED_TABLES = [
    ("sales_lines", "销售明细(统计用)", "R11.D",
     [("物料", "物料名称"), ("型号", "规格型号"), ("销售数量", "数量"), ("销售单价", "单价"), ("销售额", "金额")], False),
    ("customer_list", "客户一览", "customer",
     [("编码", "客户编码"), ("名称", "客户名称"), ("所在地区", "地区"), ("类别", "客户类别"), ("业务员", "业务员")], True),
    ("leave_records", "请假记录", "R60.H",
     [("请假人", "申请人"), ("所在部门", "部门"), ("类型", "请假类型"), ("起始", "开始时间"), ("截止", "结束时间"),
      ("请假天数", "天数")], False),
    ("staff_list", "员工名单", "employee", [("工号", "工号"), ("姓名", "姓名"), ("部门", "部门"), ("岗位", "岗位")], False),
    ("purchase_lines", "采购明细(跟踪用)", "R21.D",
     [("物料", "物料名称"), ("订购数量", "数量"), ("到货数量", "已到货数量"), ("采购金额", "金额")], False),
]

# Inner data-source tables (bBase 2): views built from tabInnerTableCode. Each has fields and one
# or more parts; a part is (formula name, SELECT text). A table with one part and part_number
# "self" creates its own view; "zero" stores iFormulaID 0; otherwise each part is a view named
# after its formula number and the table is their union. Listed in the order of tabInnerTableCode.
_STOCK_FIELDS = [("物料编码", TEXT, 50), ("物料名称", LTEXT, 100), ("规格型号", LTEXT, 100), ("计量单位", TEXT, 20),
                 ("物料类别", TEXT, 50), ("仓库", TEXT, 50), ("期初数量", QTY, 0), ("入库数量", QTY, 0),
                 ("出库数量", QTY, 0), ("结存数量", QTY, 0), ("结存金额", MONEY, 0), ("安全库存", QTY, 0)]


def _stock_part(table, sign):
    qty = "SUM(d.{F:%s.数量})" % table
    inbound, outbound = (qty, "0") if sign > 0 else ("0", qty)
    balance = qty if sign > 0 else "-" + qty
    return (
        "SELECT m.ID AS ID, COALESCE(w.ID, 0) AS iOrd, m.{F:material.物料编码} AS {F:1.物料编码}, "
        "m.{F:material.物料名称} AS {F:1.物料名称}, m.{F:material.规格型号} AS {F:1.规格型号}, "
        "m.{F:material.计量单位} AS {F:1.计量单位}, m.{F:material.物料类别} AS {F:1.物料类别}, "
        "d.{F:%(t)s.仓库} AS {F:1.仓库}, CAST(0 AS float) AS {F:1.期初数量}, CAST(%(in)s AS float) AS {F:1.入库数量}, "
        "CAST(%(out)s AS float) AS {F:1.出库数量}, CAST(%(bal)s AS float) AS {F:1.结存数量}, "
        "CAST(%(bal)s * m.{F:material.标准进价} AS float) AS {F:1.结存金额}, m.{F:material.安全库存} AS {F:1.安全库存} "
        "FROM {T:%(t)s} d INNER JOIN {T:material} m ON m.{F:material.物料编码} = d.{F:%(t)s.物料编码} "
        "LEFT JOIN {T:warehouse} w ON w.{F:warehouse.仓库名称} = d.{F:%(t)s.仓库} "
        "GROUP BY m.ID, w.ID, m.{F:material.物料编码}, m.{F:material.物料名称}, m.{F:material.规格型号}, "
        "m.{F:material.计量单位}, m.{F:material.物料类别}, d.{F:%(t)s.仓库}, m.{F:material.标准进价}, "
        "m.{F:material.安全库存}" % {"t": table, "in": inbound, "out": outbound, "bal": balance})


INNER_TABLES = [
    # Listed before the table it reads, so that the first pass fails on it and the second builds it.
    ("stock_alarm", "库存预警", [("物料编码", TEXT, 50), ("物料名称", LTEXT, 100), ("结存数量", QTY, 0),
                               ("安全库存", QTY, 0), ("缺口数量", QTY, 0), ("状态", TEXT, 20)], "self", [
        ("库存预警", "SELECT MIN(s.ID) AS ID, 0 AS iOrd, s.{F:1.物料编码} AS {F:stock_alarm.物料编码}, "
                 "MIN(s.{F:1.物料名称}) AS {F:stock_alarm.物料名称}, SUM(s.{F:1.结存数量}) AS {F:stock_alarm.结存数量}, "
                 "MAX(s.{F:1.安全库存}) AS {F:stock_alarm.安全库存}, "
                 "MAX(s.{F:1.安全库存}) - SUM(s.{F:1.结存数量}) AS {F:stock_alarm.缺口数量}, "
                 "CASE WHEN SUM(s.{F:1.结存数量}) <= 0 THEN '缺货' ELSE '低于安全库存' END AS {F:stock_alarm.状态} "
                 "FROM {T:1} s GROUP BY s.{F:1.物料编码} HAVING SUM(s.{F:1.结存数量}) < MAX(s.{F:1.安全库存})")]),
    (1, None, None, "union", [
        ("库存余额-采购入库", _stock_part("R22.D", 1)), ("库存余额-其他入库", _stock_part("R31.D", 1)),
        ("库存余额-销售出库", _stock_part("R30.D", -1)), ("库存余额-其他出库", _stock_part("R32.D", -1))]),
    ("receivable", "应收余额", [("客户", LTEXT, 100), ("应收金额", MONEY, 0), ("已收金额", MONEY, 0), ("余额", MONEY, 0)],
     "union", [
        ("应收余额-销售发票", "SELECT MIN(h.ID) AS ID, 0 AS iOrd, h.{F:R14.H.客户} AS {F:receivable.客户}, "
                      "SUM(h.{F:R14.H.价税合计}) AS {F:receivable.应收金额}, CAST(0 AS float) AS {F:receivable.已收金额}, "
                      "SUM(h.{F:R14.H.价税合计}) AS {F:receivable.余额} FROM {T:R14.H} h WHERE h.bIsFinish = '1' "
                      "GROUP BY h.{F:R14.H.客户}"),
        ("应收余额-收款", "SELECT MIN(h.ID) AS ID, 1 AS iOrd, h.{F:R15.H.客户} AS {F:receivable.客户}, "
                     "CAST(0 AS float) AS {F:receivable.应收金额}, SUM(h.{F:R15.H.收款金额}) AS {F:receivable.已收金额}, "
                     "-SUM(h.{F:R15.H.收款金额}) AS {F:receivable.余额} FROM {T:R15.H} h WHERE h.bIsFinish = '1' "
                     "GROUP BY h.{F:R15.H.客户}")]),
    ("payable", "应付余额", [("供应商", LTEXT, 100), ("应付金额", MONEY, 0), ("已付金额", MONEY, 0), ("余额", MONEY, 0)],
     "union", [
        ("应付余额-采购发票", "SELECT MIN(h.ID) AS ID, 0 AS iOrd, h.{F:R24.H.供应商} AS {F:payable.供应商}, "
                      "SUM(h.{F:R24.H.价税合计}) AS {F:payable.应付金额}, CAST(0 AS float) AS {F:payable.已付金额}, "
                      "SUM(h.{F:R24.H.价税合计}) AS {F:payable.余额} FROM {T:R24.H} h GROUP BY h.{F:R24.H.供应商}"),
        ("应付余额-付款", "SELECT MIN(h.ID) AS ID, 1 AS iOrd, h.{F:R25.H.供应商} AS {F:payable.供应商}, "
                     "CAST(0 AS float) AS {F:payable.应付金额}, SUM(h.{F:R25.H.付款金额}) AS {F:payable.已付金额}, "
                     "-SUM(h.{F:R25.H.付款金额}) AS {F:payable.余额} FROM {T:R25.H} h WHERE h.bIsFinish = '1' "
                     "GROUP BY h.{F:R25.H.供应商}")]),
    ("customer_sales", "客户销售汇总", [("客户", LTEXT, 100), ("订单数", INT, 0), ("销售额", MONEY, 0),
                                    ("最近订单日期", DATE, 0)], "self", [
        ("客户销售汇总", "SELECT MIN(h.ID) AS ID, 0 AS iOrd, h.{F:R11.H.客户} AS {F:customer_sales.客户}, "
                   "COUNT(*) AS {F:customer_sales.订单数}, SUM(h.{F:R11.H.订单金额}) AS {F:customer_sales.销售额}, "
                   "MAX(h.{F:R11.H.订单日期}) AS {F:customer_sales.最近订单日期} FROM {T:R11.H} h "
                   "WHERE h.bIsFinish <> '0' GROUP BY h.{F:R11.H.客户}")]),
    ("phone_book", "员工电话簿", [("姓名", TEXT, 20), ("部门", TEXT, 50), ("岗位", TEXT, 50), ("手机", MOBILE, 20)],
     "zero", [
        ("员工电话簿", "SELECT e.ID AS ID, e.iOrd AS iOrd, e.{F:employee.姓名} AS {F:phone_book.姓名}, "
                  "e.{F:employee.部门} AS {F:phone_book.部门}, e.{F:employee.岗位} AS {F:phone_book.岗位}, "
                  "e.{F:employee.手机} AS {F:phone_book.手机} FROM {T:employee} e")]),
    ("project_cost", "项目费用汇总", [("项目", LTEXT, 100), ("费用项目", TEXT, 50), ("金额", MONEY, 0)], "union", [
        ("项目费用汇总", "SELECT MIN(h.ID) AS ID, 0 AS iOrd, h.{F:R81.H.项目} AS {F:project_cost.项目}, "
                   "d.{F:R81.D.费用项目} AS {F:project_cost.费用项目}, SUM(d.{F:R81.D.金额}) AS {F:project_cost.金额} "
                   "FROM {T:R81.H} h INNER JOIN {T:R81.D} d ON d.ID = h.ID "
                   "GROUP BY h.{F:R81.H.项目}, d.{F:R81.D.费用项目}")]),
]

# Flows: key, name, posts as (name, role or None); post 1 starts, the last ends. Links go from
# each post to the next; a condition (placeholder text) on a link lets it skip ahead.
FLOWS = {
    "purchase_request": ("采购申请审批", [("申请", None), ("部门经理审批", 4), ("总经理审批", 7), ("结束", None)],
                         [(2, 4, "{q:R20.H.预估金额} <= 20000"), (2, 3, "{q:R20.H.预估金额} > 20000")]),
    "payment": ("付款审批", [("填制", None), ("财务审核", 5), ("总经理审批", 7), ("结束", None)],
                [(2, 3, "{q:R25.H.付款金额} > 50000"), (2, 4, "{q:R25.H.付款金额} <= 50000")]),
    "expense": ("费用报销审批", [("报销", None), ("部门经理审批", 4), ("财务审核", 5), ("总经理审批", 7), ("结束", None)],
                [(3, 4, "{q:R50.H.报销金额} > 5000"), (3, 5, "{q:R50.H.报销金额} <= 5000")]),
    "loan": ("借款审批", [("申请", None), ("部门经理审批", 4), ("财务审核", 5), ("结束", None)], []),
    "leave": ("请假审批", [("申请", None), ("部门经理审批", 4), ("人事备案", 2), ("结束", None)], []),
    "overtime": ("加班审批", [("申请", None), ("部门经理审批", 4), ("结束", None)], []),
    "travel": ("出差审批", [("申请", None), ("部门经理审批", 4), ("总经理审批", 7), ("结束", None)], []),
    "recruit": ("招聘审批", [("申请", None), ("人事审核", 4), ("总经理审批", 7), ("结束", None)], []),
    "resign": ("离职审批", [("申请", None), ("部门经理审批", 4), ("人事办理", 2), ("结束", None)], []),
    "car": ("用车审批", [("申请", None), ("行政审批", 4), ("结束", None)], []),
    "contract": ("合同审批", [("登记", None), ("部门经理审批", 4), ("财务审核", 5), ("总经理审批", 7), ("结束", None)], []),
    "seal": ("用印审批", [("申请", None), ("部门经理审批", 4), ("总经理审批", 7), ("结束", None)], []),
}

# Formulas. Fetch (type 0) fills a table of the report from other tables; write-back (type -2)
# fills a table of another report; calculation (1) and check (2) formulas work inside the sheet.
# Each: report, name, type, where text, fill rules [(target caption of the target table, source)],
# target table key, sOther text apart from the <tab> element the installer's upgrade maintains.
FORMULAS = [
    ("R11", "带出客户资料", 0, "{q:customer.客户名称} = {q:R11.H.客户}", "R11.H",
     [("客户编码", "{q:customer.客户编码}"), ("结算方式", "'月结'")], ""),
    ("R11", "从报价单取数", 0, "{q:R10.H.客户} = {q:R11.H.客户} And {q:R10.H.有效期至} >= {q:R11.H.订单日期}", "R11.D",
     [("物料编码", "{q:R10.D.物料编码}"), ("物料名称", "{q:R10.D.物料名称}"), ("规格型号", "{q:R10.D.规格型号}"),
      ("单位", "{q:R10.D.单位}"), ("数量", "{q:R10.D.数量}"), ("单价", "{q:R10.D.单价}")], "<auto>0</auto>"),
    ("R11", "计算金额", 1, None, "R11.D", [("金额", "[数量]*[单价]")], None),
    ("R11", "交货日期检查", 2, "[交货日期] >= [订单日期]", "R11.H", [], None),
    ("R12", "从销售订单取数", 0, "{q:R11.H.订单号} = {q:R12.H.源订单号} And {q:R11.D.已发货数量} < {q:R11.D.数量}", "R12.D",
     [("物料编码", "{q:R11.D.物料编码}"), ("物料名称", "{q:R11.D.物料名称}"), ("规格型号", "{q:R11.D.规格型号}"),
      ("单位", "{q:R11.D.单位}"), ("数量", "{q:R11.D.数量} - {q:R11.D.已发货数量}"), ("单价", "{q:R11.D.单价}"),
      ("金额", "({q:R11.D.数量} - {q:R11.D.已发货数量}) * {q:R11.D.单价}")], "<auto>1</auto>"),
    ("R12", "回写已发货数量", -2, "{q:R11.H.订单号} = {q:R12.H.源订单号} And {q:R11.D.物料编码} = {q:R12.D.物料编码}",
     "R11.D", [("已发货数量", "{q:R11.D.已发货数量} + SUM({q:R12.D.数量})")], ""),
    ("R13", "从发货单取数", 0, "{q:R12.H.发货单号} = {q:R13.H.原发货单号}", "R13.D",
     [("物料编码", "{q:R12.D.物料编码}"), ("物料名称", "{q:R12.D.物料名称}"), ("规格型号", "{q:R12.D.规格型号}"),
      ("单位", "{q:R12.D.单位}"), ("单价", "{q:R12.D.单价}")], ""),
    ("R14", "从出库单开票", 0, "{q:R30.H.客户} = {q:R14.H.客户} And dbo.GetYM({q:R30.H.出库日期}) = dbo.GetYM({q:R14.H.开票日期})",
     "R14.D", [("物料编码", "{q:R30.D.物料编码}"), ("物料名称", "{q:R30.D.物料名称}"), ("数量", "SUM({q:R30.D.数量})"),
               ("单价", "{q:R30.D.单价}")], "<auto>0</auto>"),
    ("R14", "带出税号", 0, "{q:customer.客户名称} = [客户]", "R14.H", [("税号", "{q:customer.税号}")], ""),
    ("R15", "列出未核销发票", 0, "{q:R14.H.客户} = {q:R15.H.客户} And {q:R14.H.bIsFinish} = '1'", "R15.D",
     [("发票号", "{q:R14.H.发票号}"), ("发票金额", "{q:R14.H.价税合计}")], ""),
    ("R20", "申请金额检查", 2, "[预估金额] > 0", "R20.H", [], None),
    ("R21", "从采购申请取数", 0, "{q:R20.H.申请单号} = {q:R21.H.申请单号} And {q:R20.H.bIsFinish} = '1'", "R21.D",
     [("物料编码", "{q:R20.D.物料编码}"), ("物料名称", "{q:R20.D.物料名称}"), ("规格型号", "{q:R20.D.规格型号}"),
      ("单位", "{q:R20.D.单位}"), ("数量", "{q:R20.D.数量}"), ("单价", "{q:R20.D.预估单价}")], ""),
    ("R21", "计算金额", 1, None, "R21.D", [("金额", "[数量]*[单价]")], None),
    ("R22", "从采购订单取数", 0, "{q:R21.H.订单号} = {q:R22.H.采购订单号} And {q:R21.D.已到货数量} < {q:R21.D.数量}",
     "R22.D", [("物料编码", "{q:R21.D.物料编码}"), ("物料名称", "{q:R21.D.物料名称}"), ("规格型号", "{q:R21.D.规格型号}"),
               ("单位", "{q:R21.D.单位}"), ("数量", "{q:R21.D.数量} - {q:R21.D.已到货数量}"), ("单价", "{q:R21.D.单价}")],
     "<auto>1</auto>"),
    # The plain table names in this write-back name no table of the report in the form the
    # upgrade looks for, and its target belongs to another report: its sOther keeps its text.
    ("R22", "回写到货数量", -2, "{p:R21.H.订单号} = {p:R22.H.采购订单号} And {p:R21.D.物料编码} = {p:R22.D.物料编码}",
     "R21.D", [("已到货数量", "{p:R21.D.已到货数量} + SUM({p:R22.D.数量})")], "<auto>1</auto>"),
    ("R24", "从入库单取数", 0, "{q:R22.H.供应商} = {q:R24.H.供应商}", "R24.D",
     [("物料编码", "{q:R22.D.物料编码}"), ("物料名称", "{q:R22.D.物料名称}"), ("数量", "{q:R22.D.数量}"),
      ("单价", "{q:R22.D.单价}")], ""),
    ("R25", "列出采购发票", 0, "{q:R24.H.供应商} = {q:R25.H.供应商}", "R25.D",
     [("发票号", "{q:R24.H.发票号}"), ("发票金额", "{q:R24.H.价税合计}")], ""),
    ("R30", "从发货单取数", 0, "{q:R12.H.发货单号} = {q:R30.H.发货单号}", "R30.D",
     [("物料编码", "{q:R12.D.物料编码}"), ("物料名称", "{q:R12.D.物料名称}"), ("规格型号", "{q:R12.D.规格型号}"),
      ("单位", "{q:R12.D.单位}"), ("数量", "{q:R12.D.数量}"), ("单价", "{q:R12.D.单价}"), ("仓库", "{q:R12.D.仓库}")],
     "<auto>1</auto>"),
    ("R30", "库存检查", 2, "{q:1.结存数量} >= [数量]", "R30.D", [], None),
    ("R34", "带出账面数量", 0, "{q:1.物料编码} = {q:R34.D.物料编码} And {q:1.仓库} = {q:R34.H.仓库}", "R34.D",
     [("账面数量", "SUM({q:1.结存数量})")], ""),
    ("R35", "按任务单领料", 0, "{q:R41.H.任务单号} = {q:R35.H.生产任务单号}", "R35.D",
     [("物料编码", "{q:R41.D.物料编码}"), ("物料名称", "{q:R41.D.物料名称}"), ("规格型号", "{q:R41.D.规格型号}"),
      ("单位", "{q:R41.D.单位}"), ("数量", "{q:R41.D.需求数量} - {q:R41.D.已领数量}")], ""),
    ("R35", "回写已领数量", -2, "{q:R41.H.任务单号} = {q:R35.H.生产任务单号} And {q:R41.D.物料编码} = {q:R35.D.物料编码}",
     "R41.D", [("已领数量", "{q:R41.D.已领数量} + SUM({q:R35.D.数量})")], ""),
    ("R36", "按任务单入库", 0, "{q:R41.H.任务单号} = {q:R36.H.生产任务单号}", "R36.D",
     [("物料编码", "{q:R41.H.产品编码}"), ("物料名称", "{q:R41.H.产品名称}"), ("数量", "{q:R41.H.数量}")], ""),
    ("R41", "生成物料需求", 0, "{q:R40.D.物料编码} = {q:R41.H.产品编码}", "R41.D",
     [("物料编码", "{q:R40.D.物料编码}"), ("物料名称", "{q:R40.D.物料名称}"), ("需求数量", "{q:R40.D.计划数量}")],
     "<auto>0</auto>"),
    ("R41", "生成工序", 0, "{q:R41.H.产品编码} <> ''", "R41.D2",
     [("工序名称", "'装配'"), ("负责人", "[当前操作员]")], ""),
    ("R42", "带出任务工序", 0, "{q:R41.H.任务单号} = {q:R42.H.任务单号}", "R42.D",
     [("工序名称", "{q:R41.D2.工序名称}"), ("工时", "{q:R41.D2.工时}")], ""),
    ("R43", "来料检验项目", 0, "{q:R22.H.入库单号} = {q:R43.H.来源单号}", "R43.D",
     [("检验项目", "'外观'"), ("标准", "{q:R22.D.物料名称}")], ""),
    ("R50", "带出部门", 0, "{q:employee.姓名} = {q:R50.H.报销人}", "R50.H", [("部门", "{q:employee.部门}")], ""),
    ("R50", "金额大写", 1, None, "R50.H", [("大写金额", "dbo.MoneyToChinese([报销金额])")], None),
    ("R50", "报销金额检查", 2, "[报销金额] > 0 And [报销金额] <= 50000", "R50.H", [], None),
    ("R52", "带出借款", 0, "{q:R51.H.借款单号} = {q:R52.H.借款单号}", "R52.H", [("还款金额", "{q:R51.H.借款金额}")], ""),
    ("R53", "带出期初余额", 0, "dbo.GetPriorM({q:R53.H.日期}) = dbo.GetYM({q:R53.H.日期}) - 1", "R53.D",
     [("银行账户", "{q:bank.账户名称}"), ("期初余额", "{q:bank.期初余额}")], ""),
    ("R54", "计提折旧", 0, "{q:asset.资产编号} <> ''", "R54.D",
     [("资产编号", "{q:asset.资产编号}"), ("资产名称", "{q:asset.资产名称}"), ("原值", "{q:asset.原值}"),
      ("本期折旧", "ROUND({q:asset.原值} * (1 - {q:asset.残值率}) / {q:asset.折旧年限} / 12, 2)")], "<auto>1</auto>"),
    ("R60", "计算天数", 1, None, "R60.H", [("天数", "DATEDIFF(day,[开始时间],[结束时间]) + 1")], None),
    ("R60", "请假时间检查", 2, "[结束时间] >= [开始时间]", "R60.H", [], None),
    ("R63", "汇总请假", 0, "{q:R60.H.申请人} = {q:R63.D.姓名} And dbo.GetYM({q:R60.H.开始时间}) = dbo.GetYM(GETDATE())",
     "R63.D", [("请假天数", "SUM({q:R60.H.天数})")], ""),
    ("R63", "汇总加班", 0, "{q:R61.D.姓名} = {q:R63.D.姓名}", "R63.D", [("加班小时", "SUM({q:R61.D.小时数})")], ""),
    ("R64", "带出员工", 0, "{q:employee.部门} = {q:R64.H.部门}", "R64.D",
     [("工号", "{q:employee.工号}"), ("姓名", "{q:employee.姓名}"), ("基本工资", "{q:employee.基本工资}")], ""),
    ("R64", "计算加班费", 0, "{q:R63.D.工号} = {q:R64.D.工号} And {q:R63.H.月份} = {q:R64.H.月份}", "R64.D",
     [("加班费", "ROUND({q:R63.D.加班小时} * {q:R64.D.基本工资} / 21.75 / 8 * 1.5, 2)")], "<auto>0</auto>"),
    ("R64", "计算应发", 1, None, "R64.D", [("应发工资", "[基本工资]+[岗位津贴]+[加班费]-[扣款]")], None),
    ("R68", "带出部门", 0, "{q:employee.工号} = {q:R68.D.工号}", "R68.D", [("姓名", "{q:employee.姓名}"),
                                                                         ("部门", "{q:employee.部门}")], ""),
    ("R73", "回写客户合同", -2, "{q:customer.客户名称} = {q:R73.H.对方单位}", "customer",
     [("信用额度", "{q:R73.H.合同金额}")], ""),
    ("R75", "带出客户地址", 0, "{q:customer.客户名称} = {q:R75.H.客户}", "R75.D",
     [("物料编码", "{q:R11.D.物料编码}")], ""),
    ("R81", "带出预算", 0, "{q:project.项目名称} = {q:R81.H.项目}", "R81.H", [("合计", "{q:project.预算金额}")], ""),
    ("R90", "统计销售明细", 0, "dbo.GetYM({q:R11.H.订单日期}) = {q:R90.H.统计月份}", "sales_lines",
     [("销售数量", "SUM({q:sales_lines.销售数量})"), ("销售额", "SUM({q:sales_lines.销售额})")], ""),
    ("R90", "统计客户", 0, "{q:customer_list.类别} = 'A类客户'", "customer_list",
     [("名称", "{q:customer_list.名称}"), ("业务员", "{q:customer_list.业务员}")], ""),
    ("R91", "本月请假", 0, "dbo.GetYM({q:leave_records.起始}) = dbo.GetYM(GETDATE())", "leave_records",
     [("请假人", "{q:leave_records.请假人}"), ("请假天数", "SUM({q:leave_records.请假天数})")], "<auto>1</auto>"),
    ("R91", "在职名单", -2, "{q:staff_list.部门} <> ''", "staff_list", [("姓名", "{q:staff_list.姓名}")], ""),
    ("R92", "跟踪未到货", 0, "{q:purchase_lines.到货数量} < {q:purchase_lines.订购数量}", "purchase_lines",
     [("物料", "{q:purchase_lines.物料}"), ("订购数量", "{q:purchase_lines.订购数量}")], ""),
    ("R93", "库存查询", 0, "{q:1.仓库} = [仓库]", "1", [("结存数量", "SUM({q:1.结存数量})")], ""),
    ("R94", "应收查询", 0, "{q:receivable.余额} <> 0", "receivable", [("余额", "SUM({q:receivable.余额})")], ""),
]
