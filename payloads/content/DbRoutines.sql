	CREATE FUNCTION dbo.GetSeasonFirst(@Year int, @Season int)
	RETURNS datetime
	AS
	BEGIN
		/* 第一天：该季度第一个月的1日 */
		RETURN DATEADD(month, (@Season - 1) * 3, CAST(CAST(@Year AS varchar(4)) + '0101' AS datetime))
	END
	<go>
	CREATE FUNCTION dbo.GetSeasonLast(@Year int, @Season int)
	RETURNS datetime
	AS
	BEGIN
		RETURN DATEADD(day, -1, DATEADD(month, @Season * 3, CAST(CAST(@Year AS varchar(4)) + '0101' AS datetime)))
	END
	<go>
	Create Function dbo.GetMonthFirst(@Year int, @Month int)
	Returns datetime
	As
	Begin
		Return DATEADD(month, @Month - 1, CAST(CAST(@Year AS varchar(4)) + '0101' AS datetime))
	End
	<go>
	Create Function dbo.GetMonthLast(@Year int, @Month int)
	Returns datetime
	As
	Begin
		Return DATEADD(day, -1, DATEADD(month, @Month, CAST(CAST(@Year AS varchar(4)) + '0101' AS datetime)))
	End
	<go>
	CREATE FUNCTION dbo.GetYM(@Date datetime)
	RETURNS int
	AS
	BEGIN
		/* 年月，例如 202403 */
		RETURN YEAR(@Date) * 100 + MONTH(@Date)
	END
	<go>
	CREATE FUNCTION dbo.GetYS(@Date datetime)
	RETURNS int
	AS
	BEGIN
		/* 年季，例如 20241 */
		RETURN YEAR(@Date) * 10 + (MONTH(@Date) + 2) / 3
	END
	<go>
	CREATE FUNCTION dbo.GetPriorY(@Date datetime)
	RETURNS int
	AS
	BEGIN
		RETURN YEAR(@Date) - 1
	END
	<go>
	CREATE FUNCTION dbo.GetPriorS(@Date datetime)
	RETURNS int
	AS
	BEGIN
		DECLARE @Season int
		SET @Season = (MONTH(@Date) + 2) / 3
		IF @Season = 1
			RETURN (YEAR(@Date) - 1) * 10 + 4
		RETURN YEAR(@Date) * 10 + @Season - 1
	END
	<go>
	CREATE FUNCTION dbo.GetPriorM(@Date datetime)
	RETURNS int
	AS
	BEGIN
		DECLARE @Prior datetime
		SET @Prior = DATEADD(month, -1, @Date)
		RETURN YEAR(@Prior) * 100 + MONTH(@Prior)
	END
	<go>
	CREATE FUNCTION dbo.DateToFormatStr(@Date datetime)
	RETURNS varchar(30)
	AS
	BEGIN
		/* yyyy-mm-dd */
		RETURN CONVERT(varchar(10), @Date, 120)
	END
	<go>
	CREATE FUNCTION dbo.DateTimeToFormatStr2(@Date datetime)
	RETURNS varchar(30)
	AS
	BEGIN
		/* yyyy-mm-dd hh:mi:ss */
		RETURN CONVERT(varchar(19), @Date, 120)
	END
	<go>
	CREATE FUNCTION dbo.GetTimeStr(@Date datetime)
	RETURNS varchar(30)
	AS
	BEGIN
		/* hh:mi:ss */
		RETURN CONVERT(varchar(8), @Date, 108)
	END
	<go>
	CREATE FUNCTION dbo.GetSubString(@Text nvarchar(4000), @Start int)
	RETURNS nvarchar(4000)
	AS
	BEGIN
		IF @Text IS NULL
			RETURN NULL
		IF @Start < 1
			SET @Start = 1
		RETURN SUBSTRING(@Text, @Start, 4000)
	END
	<go>
	CREATE FUNCTION dbo.GetDateFromYMD(@Year int, @Month int, @Day int)
	RETURNS datetime
	AS
	BEGIN
		DECLARE @First datetime, @LastDay int
		SET @First = DATEADD(month, @Month - 1, CAST(CAST(@Year AS varchar(4)) + '0101' AS datetime))
		SET @LastDay = DAY(DATEADD(day, -1, DATEADD(month, 1, @First)))
		/* 日大于当月天数时取当月最后一天 */
		IF @Day > @LastDay
			SET @Day = @LastDay
		IF @Day < 1
			SET @Day = 1
		RETURN DATEADD(day, @Day - 1, @First)
	END
	<go>
	CREATE FUNCTION dbo.BarCode(@Data varchar(100), @CodeType int, @Size int)
	RETURNS nvarchar(200)
	AS
	BEGIN
		/* 条码字体所用的文本。码制：1 Code 39，2 Code 128（B字符集），3 EAN-13；@Size 大于数据长度时左边补零 */
		DECLARE @Text varchar(100), @Sum int, @i int, @Check int
		SET @Text = LTRIM(RTRIM(ISNULL(@Data, '')))
		IF @Size > LEN(@Text)
			SET @Text = REPLICATE('0', @Size - LEN(@Text)) + @Text
		IF @CodeType = 2
		BEGIN
			/* 起始符B（值104）、数据、校验符、终止符；值 v 的字符为 v + 32，95 及以上为 v + 100 */
			SET @Sum = 104
			SET @i = 1
			WHILE @i <= LEN(@Text)
			BEGIN
				SET @Sum = @Sum + (ASCII(SUBSTRING(@Text, @i, 1)) - 32) * @i
				SET @i = @i + 1
			END
			SET @Check = @Sum % 103
			RETURN NCHAR(204) + CAST(@Text AS nvarchar(100))
				+ NCHAR(CASE WHEN @Check < 95 THEN @Check + 32 ELSE @Check + 100 END) + NCHAR(206)
		END
		IF @CodeType = 3
		BEGIN
			/* 十二位数字加校验位 */
			SET @Text = RIGHT(REPLICATE('0', 12) + @Text, 12)
			SET @Sum = 0
			SET @i = 1
			WHILE @i <= 12
			BEGIN
				SET @Sum = @Sum + CAST(SUBSTRING(@Text, @i, 1) AS int) * CASE WHEN @i % 2 = 0 THEN 3 ELSE 1 END
				SET @i = @i + 1
			END
			RETURN CAST(@Text + CAST((10 - @Sum % 10) % 10 AS varchar(1)) AS nvarchar(20))
		END
		RETURN N'*' + CAST(UPPER(@Text) AS nvarchar(100)) + N'*'
	END
	<go>
	CREATE FUNCTION dbo.MoneyToChinese(@Money decimal(18, 2))
	RETURNS nvarchar(100)
	AS
	BEGIN
		/* 金额的中文大写。位置从右数：1 分，2 角，3 元，7 万，11 亿 */
		DECLARE @Digits nvarchar(10), @Units nvarchar(14), @Text varchar(20), @Result nvarchar(100)
		DECLARE @i int, @n int, @d int, @Pos int, @Zero bit, @Group bit
		IF @Money IS NULL
			RETURN NULL
		SET @Digits = N'零壹贰叁肆伍陆柒捌玖'
		SET @Units = N'分角元拾佰仟万拾佰仟亿拾佰仟'
		SET @Text = CAST(CAST(ROUND(ABS(@Money) * 100, 0) AS bigint) AS varchar(20))
		IF @Text = '0'
			RETURN N'零元整'
		SET @n = LEN(@Text)
		SET @Result = N''
		SET @Zero = 0
		SET @Group = 0
		SET @i = 1
		WHILE @i <= @n
		BEGIN
			SET @d = CAST(SUBSTRING(@Text, @i, 1) AS int)
			SET @Pos = @n - @i + 1
			IF @Pos IN (6, 10, 14)
				SET @Group = 0
			IF @d <> 0
			BEGIN
				IF @Zero = 1
					SET @Result = @Result + N'零'
				SET @Result = @Result + SUBSTRING(@Digits, @d + 1, 1) + SUBSTRING(@Units, @Pos, 1)
				SET @Zero = 0
				SET @Group = 1
			END
			ELSE IF @Pos IN (3, 11) OR (@Pos = 7 AND @Group = 1)
			BEGIN
				SET @Result = @Result + SUBSTRING(@Units, @Pos, 1)
				SET @Zero = 0
			END
			ELSE
				SET @Zero = 1
			SET @i = @i + 1
		END
		IF RIGHT(@Text, 1) = '0'
			SET @Result = @Result + N'整'
		IF @Money < 0
			SET @Result = N'负' + @Result
		RETURN @Result
	END
	<go>
	create function dbo.PY(@Text nvarchar(4000))
	returns varchar(4000)
	as
	begin
		/* 汉字取拼音首字母（按中文拼音排序规则比较各声母的第一个字），其他字符原样转为大写 */
		declare @Result varchar(4000), @i int, @Ch nchar(1)
		set @Result = ''
		set @i = 1
		while @i <= LEN(@Text)
		begin
			set @Ch = SUBSTRING(@Text, @i, 1)
			if UNICODE(@Ch) between 19968 and 40869
				set @Result = @Result + case
					when @Ch collate Chinese_PRC_CI_AS < N'八' then 'A'
					when @Ch collate Chinese_PRC_CI_AS < N'嚓' then 'B'
					when @Ch collate Chinese_PRC_CI_AS < N'咑' then 'C'
					when @Ch collate Chinese_PRC_CI_AS < N'妸' then 'D'
					when @Ch collate Chinese_PRC_CI_AS < N'发' then 'E'
					when @Ch collate Chinese_PRC_CI_AS < N'旮' then 'F'
					when @Ch collate Chinese_PRC_CI_AS < N'铪' then 'G'
					when @Ch collate Chinese_PRC_CI_AS < N'丌' then 'H'
					when @Ch collate Chinese_PRC_CI_AS < N'咔' then 'J'
					when @Ch collate Chinese_PRC_CI_AS < N'垃' then 'K'
					when @Ch collate Chinese_PRC_CI_AS < N'嘸' then 'L'
					when @Ch collate Chinese_PRC_CI_AS < N'拏' then 'M'
					when @Ch collate Chinese_PRC_CI_AS < N'噢' then 'N'
					when @Ch collate Chinese_PRC_CI_AS < N'妑' then 'O'
					when @Ch collate Chinese_PRC_CI_AS < N'七' then 'P'
					when @Ch collate Chinese_PRC_CI_AS < N'呥' then 'Q'
					when @Ch collate Chinese_PRC_CI_AS < N'仨' then 'R'
					when @Ch collate Chinese_PRC_CI_AS < N'他' then 'S'
					when @Ch collate Chinese_PRC_CI_AS < N'屲' then 'T'
					when @Ch collate Chinese_PRC_CI_AS < N'夕' then 'W'
					when @Ch collate Chinese_PRC_CI_AS < N'丫' then 'X'
					when @Ch collate Chinese_PRC_CI_AS < N'帀' then 'Y'
					else 'Z' end
			else
				set @Result = @Result + UPPER(CAST(@Ch AS varchar(2)))
			set @i = @i + 1
		end
		return @Result
	end
	<go>
	CREATE FUNCTION dbo.GetGlobalVar(@Name nvarchar(50))
	RETURNS nvarchar(200)
	AS
	BEGIN
		DECLARE @Value nvarchar(200)
		SELECT @Value = sValue FROM tabGVar WHERE sName = @Name
		RETURN @Value
	END
	<go>
	create table tabAppPrint (
		PrintID int NOT NULL PRIMARY KEY,
		RepID int NOT NULL,
		sName nvarchar(100) NOT NULL,
		sPrinter nvarchar(100) NULL
	)
	create index I_tabAppPrint_RepID on tabAppPrint(RepID) /* 4.8 */
	<go>
	CREATE TABLE [dbo].[tabDataRules2] (
		[RuleValueID] [int] NOT NULL,
		[RepID] [int] NOT NULL,
		[sName] [nvarchar](100) NULL,
		[sCondition] [nvarchar](1000) NOT NULL,
		CONSTRAINT PK_tabDataRules2 PRIMARY KEY (RuleValueID)
	) ON [PRIMARY]
	create index I_tabDataRules2_RepID on tabDataRules2(RepID)
	<go>
	CREATE TABLE [dbo].[tabDataRules3] (
		[RuleValueID] [int] NOT NULL,
		[RepID] [int] NOT NULL,
		[SrcTabID] [int] NOT NULL,
		CONSTRAINT PK_tabDataRules3 PRIMARY KEY (RuleValueID)
	) ON [PRIMARY]
	create index I_tabDataRules3_RepID on tabDataRules3(RepID)
	<go>
	create table tabDataSrcOther (
		SrcID int NOT NULL PRIMARY KEY,
		sName nvarchar(100) NOT NULL,
		iSrcType int NOT NULL DEFAULT 0
	)
	<go>
	CREATE TABLE [dbo].[tabDIYTableFieldM] (
		[tabID] [int] NOT NULL,
		[fieldID] [int] NOT NULL,
		[iOrd] [int] NOT NULL
	) ON [PRIMARY]
	<go>
	create table tabDIYTableFieldMW (
		tabID int NOT NULL,
		fieldID int NOT NULL,
		OperID int NOT NULL,
		iWidth int NOT NULL
	)
	<go>
	CREATE TABLE [dbo].[tabDV] (
		[DVID] [int] NOT NULL,
		[sName] [nvarchar](100) NOT NULL,
		[RepID] [int] NOT NULL DEFAULT (0),
		[sSQL] [text] NULL
	) ON [PRIMARY]
	create index I_tabDV_RepID on tabDV(RepID)
	<go>
	create table tabDVs (
		DVID int NOT NULL,
		iOrd int NOT NULL,
		sFieldName varchar(50) NOT NULL,
		CONSTRAINT PK_tabDVs PRIMARY KEY (DVID, iOrd)
	)
	<go>
	CREATE TABLE [dbo].[tabHyperLinks] (
		[LinkID] [int] NOT NULL,
		[RepID] [int] NOT NULL,
		[sSheetName] [nvarchar](50) NOT NULL,
		CONSTRAINT PK_tabHyperLinks PRIMARY KEY (LinkID)
	) ON [PRIMARY]
	create index I_tabHyperLinks_RepID on tabHyperLinks(RepID)
	<go>
	CREATE TABLE [dbo].[tabLockRepDataFormula] (
		[RepID] [int] NOT NULL,
		[FormulaID] [int] NOT NULL,
		[sCondition] [nvarchar](1000) NULL,
		CONSTRAINT PK_tabLockRepDataFormula PRIMARY KEY (RepID, FormulaID)
	) ON [PRIMARY]
	create index I_tabLockRepDataFormula_Formula on tabLockRepDataFormula(FormulaID)
	<go>
	create table tabLoginLog (
		ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
		OperID int NOT NULL,
		dLogin datetime NOT NULL,
		dLogout datetime NULL
	)
	<go>
	create table tabNoVF (
		RepID int NOT NULL,
		TabID int NOT NULL,
		FieldID int NOT NULL,
		CONSTRAINT PK_tabNoVF PRIMARY KEY (RepID, TabID, FieldID)
	)
	<go>
	CREATE TABLE [dbo].[tabObjDoing] (
		[ID] [int] IDENTITY (1, 1) NOT NULL,
		[iObjType] [int] NOT NULL,
		[ObjID] [int] NOT NULL,
		[OperID] [int] NOT NULL
	) ON [PRIMARY]
	<go>
	CREATE TABLE [dbo].[tabOtherSrcTable] (
		[SrcID] [int] NOT NULL,
		[TabID] [int] NOT NULL,
		[sSrcTabName] [nvarchar](100) NOT NULL,
		CONSTRAINT PK_tabOtherSrcTable PRIMARY KEY (SrcID, TabID)
	) ON [PRIMARY]
	<go>
	create table tabPrtLog (
		ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
		RepID int NOT NULL,
		DataID int NOT NULL
	)
	<go>
	create table tabRepPublish (
		PubID int NOT NULL PRIMARY KEY,
		RepID int NOT NULL,
		OperID int NOT NULL
	)
	<go>
	alter table tabDataRules1 add sParam nvarchar(200) NULL
	<go>
	alter table tabDataRules1 add sErrMsg nvarchar(200) NULL
	<go>
	alter table tabDataRules1 add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabDataType add sSQLType varchar(30) NULL
	<go>
	update tabDataType set sSQLType = '' where sSQLType is null
	<go>
	alter table tabDataType alter column sSQLType varchar(30) NOT NULL
	<go>
	alter table tabDataType add iLen int NOT NULL DEFAULT 0
	<go>
	alter table tabDataType add iDec int NOT NULL DEFAULT 0
	<go>
	alter table tabDataType add sFormat varchar(30) NULL
	<go>
	alter table tabDataType add iAlign int NOT NULL DEFAULT 0
	<go>
	alter table tabDepartment add sManager nvarchar(20) NULL, sPhone varchar(30) NULL
	<go>
	alter table tabDepartment add bStop char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabDIYTableField add iLen int NOT NULL DEFAULT 0
	<go>
	alter table tabDIYTableField add iDec int NOT NULL DEFAULT 0, sOriFieldName nvarchar(50) NULL
	<go>
	alter table tabDIYTableField add bNotNull char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabDIYTableField add sDefault nvarchar(100) NULL
	<go>
	alter table tabDIYTableField add iWidth int NOT NULL DEFAULT 80, sFormat varchar(30) NULL
	<go>
	alter table tabDIYTableField add bHide char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabFunction add ParentID int NOT NULL DEFAULT 0
	<go>
	alter table tabFunction add sName nvarchar(50) NULL
	<go>
	update tabFunction set sName = '' where sName is null
	<go>
	alter table tabFunction alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabOption add sValue nvarchar(200) NULL
	<go>
	alter table tabOption add sDesc nvarchar(100) NULL
	<go>
	alter table tabRepData add bLocked char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabRepData add bCanViewWhenNoFinished char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabRepData add OperID2 int NOT NULL DEFAULT 0
	<go>
	alter table tabRepData add dUpdate2 datetime NULL
	<go>
	alter table tabRepFormat add imgTemplate image NULL
	<go>
	alter table tabRepFormat add iVersion int NOT NULL DEFAULT 1
	<go>
	alter table tabRepFormat add bDefault char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabRepFormat add dUpdate datetime NULL
	<go>
	alter table tabXTSM add sTitle nvarchar(100) NULL
	<go>
	update tabXTSM set sTitle = '' where sTitle is null
	<go>
	alter table tabXTSM alter column sTitle nvarchar(100) NOT NULL
	<go>
	alter table tabXTSM add sContent ntext NULL
	<go>
	alter table tabDIYTable add constraint PK_tabDIYTable primary key (tabID)
	<go>
	alter table tabDIYTableField add constraint DF_tabDIYTableField_iOrd default (0) for iOrd
	<go>
	alter table tabDataRules1 add constraint PK_tabDataRules1 primary key (RuleValueID)
	<go>
	alter table tabDataType add constraint PK_tabDataType primary key (DataTypeID)
	<go>
	alter table tabFillRule add constraint DF_tabFillRule_iOrd default (0) for iOrd
	<go>
	alter table tabFormula add constraint DF_tabFormula_FormulaType default (0) for FormulaType
	<go>
	alter table tabFormulaGrid add constraint PK_tabFormulaGrid primary key (FormulaID, iOrd)
	<go>
	alter table tabGridFormat add constraint PK_tabGridFormat primary key (GridID)
	<go>
	alter table tabGridTextOfFormat add constraint PK_tabGridTextOfFormat primary key (GridID, iOrd)
	<go>
	alter table tabLog add constraint PK_tabLog primary key (LogID)
	<go>
	alter table tabNULL add constraint PK_tabNULL primary key (ID)
	<go>
	alter table tabOperator add constraint PK_tabOperator primary key (OperID)
	<go>
	alter table tabPrintSetting add constraint PK_tabPrintSetting primary key (RepID, OperID)
	<go>
	alter table tabQX1 add constraint PK_tabQX1 primary key (QXID, TabID, FieldID)
	<go>
	alter table tabQX2 add constraint PK_tabQX2 primary key (QXID)
	<go>
	alter table tabQueryFA add constraint PK_tabQueryFA primary key (FAID)
	<go>
	alter table tabRepData add constraint PK_tabRepData primary key (DataID)
	<go>
	alter table tabDV alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabRepDetailTable alter column iOrd int NOT NULL
	<go>
	alter table tabRepFormat alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabFunctions alter column FuncName nvarchar(200) NOT NULL
	<go>
	alter table tabDIYTable1 alter column F10 nvarchar(20) NULL
	<go>
	alter table tabAutoBM alter column sPrefix nvarchar(20) NULL
	<go>
	alter table tabPrtLog alter column RepID int NOT NULL
	<go>
	create unique index IX_tabAutoBM_BMID on tabAutoBM(BMID)
	<go>
	create unique index IX_tabCategory_CatID on tabCategory(CatID)
	<go>
	create unique index IX_tabDIYTable_tabID on tabDIYTable(tabID)
	<go>
	create unique index IX_tabDataRule_RuleID on tabDataRule(RuleID)
	<go>
	create unique index IX_tabDataRuleCategory_CatID on tabDataRuleCategory(CatID)
	<go>
	create unique index IX_tabDataRules1_RuleValueID on tabDataRules1(RuleValueID)
	<go>
	create unique index IX_tabDataType_DataTypeID on tabDataType(DataTypeID)
	<go>
	create unique index IX_tabDepartment_DeptID on tabDepartment(DeptID)
	<go>
	create unique index IX_tabRepDataLog_LogID on tabRepDataLog(LogID)
	<go>
	create unique index IX_tabRepDataLog_DataID_dTime on tabRepDataLog(DataID, dTime)
	<go>
	create unique index IX_tabRepDataLog_OperID_dTime on tabRepDataLog(OperID, dTime)
	<go>
	create unique index IX_tabFlowTmp_FlowID_PostID on tabFlowTmp(FlowID, PostID)
	<go>
	create unique index IX_tabFlowTmp_TmpID on tabFlowTmp(TmpID)
	<go>
	create unique index IX_tabFlowTmp_DataID_PostID on tabFlowTmp(DataID, PostID)
	<go>
	create unique index IX_tabUserSet_OperID_sKey on tabUserSet(OperID, sKey)
	<go>
	create unique index IX_tabUserSet_SetID on tabUserSet(SetID)
	<go>
	create unique index IX_tabUserSet_OperID_iOrd on tabUserSet(OperID, iOrd)
	<go>
	create unique index IX_tabMsg_MsgID on tabMsg(MsgID)
	<go>
	create unique index IX_tabMsg_ToOperID_MsgID on tabMsg(ToOperID, MsgID)
	<go>
	create unique index IX_tabMsg_FromOperID_MsgID on tabMsg(FromOperID, MsgID)
	<go>
	create unique index IX_tabBakInfo_BakID on tabBakInfo(BakID)
	<go>
	create unique index IX_tabBakInfo_sFileName on tabBakInfo(sFileName)
	<go>
	create unique index IX_tabBakInfo_dBackup_BakID on tabBakInfo(dBackup, BakID)
	<go>
	create unique index IX_tabDIYTableTmp_tabID_fieldID on tabDIYTableTmp(tabID, fieldID)
	<go>
	create unique index IX_tabDIYTableTmp_TmpID on tabDIYTableTmp(TmpID)
	<go>
	create unique index IX_tabQXOld_QXID on tabQXOld(QXID)
	<go>
	create unique index IX_tabQXOld_OperID_RepID on tabQXOld(OperID, RepID)
	<go>
	create unique index IX_tabQXOld_RoleID_RepID on tabQXOld(RoleID, RepID)
	<go>
	drop view vwRepDataOld
	<go>
	drop view vwFormulaList
	<go>
	delete from tabXTCS where CSMC in ('MAILID', 'LOGID', 'BAKID')
	<go>
	CREATE TABLE [dbo].[tabCAdminR] (
		[RightID] [int] NOT NULL,
		[ParentID] [int] NOT NULL DEFAULT (0),
		[sCode] [varchar](30) NOT NULL,
		[iOrd] [int] NOT NULL DEFAULT (0),
		CONSTRAINT PK_tabCAdminR PRIMARY KEY (RightID)
	) ON [PRIMARY] /* 5.0 */
	<go>
	create table tabCancelTaskFormula (
		FlowID int NOT NULL,
		FlowPostID int NOT NULL,
		FormulaID int NOT NULL,
		iOrd int NOT NULL DEFAULT 0,
		CONSTRAINT PK_tabCancelTaskFormula PRIMARY KEY (FlowID, FlowPostID, FormulaID)
	)
	create index I_tabCancelTaskFormula_Formula on tabCancelTaskFormula(FormulaID)
	<go>
	create table tabEnterprise (
		EnterID int NOT NULL PRIMARY KEY,
		sName nvarchar(100) NOT NULL,
		sShortName nvarchar(50) NULL
	)
	<go>
	CREATE TABLE [dbo].[tabEntFlow] (
		[EntFlowID] [int] NOT NULL,
		[EnterID] [int] NOT NULL,
		[FlowID] [int] NOT NULL,
		CONSTRAINT PK_tabEntFlow PRIMARY KEY (EntFlowID)
	) ON [PRIMARY]
	<go>
	create table tabFlow (
		FlowID int NOT NULL PRIMARY KEY,
		sName nvarchar(100) NOT NULL,
		RepID int NOT NULL
	)
	create index I_tabFlow_RepID on tabFlow(RepID)
	<go>
	CREATE TABLE [dbo].[tabFlowLink] (
		[FlowLinkID] [int] NOT NULL,
		[FlowID] [int] NOT NULL,
		[FromPostID] [int] NOT NULL,
		[ToPostID] [int] NOT NULL,
		[iOrd] [int] NOT NULL DEFAULT (0),
		CONSTRAINT PK_tabFlowLink PRIMARY KEY (FlowLinkID)
	) ON [PRIMARY]
	create index I_tabFlowLink_Flow on tabFlowLink(FlowID, FromPostID)
	<go>
	CREATE TABLE [dbo].[tabFlowMS] (
		[MSID] [int] NOT NULL,
		[FlowID] [int] NOT NULL,
		[FlowPostID] [int] NOT NULL,
		[iMsgType] [int] NOT NULL DEFAULT (0),
		CONSTRAINT PK_tabFlowMS PRIMARY KEY (MSID)
	) ON [PRIMARY]
	create index I_tabFlowMS_Post on tabFlowMS(FlowID, FlowPostID)
	<go>
	CREATE TABLE [dbo].[tabFlowPost] (
		[FlowPostID] [int] NOT NULL,
		[FlowID] [int] NOT NULL,
		[sName] [nvarchar](50) NOT NULL,
		[iPostType] [int] NOT NULL DEFAULT (1),
		[iOrd] [int] NOT NULL DEFAULT (0),
		CONSTRAINT PK_tabFlowPost PRIMARY KEY (FlowPostID)
	) ON [PRIMARY]
	create index I_tabFlowPost_Flow on tabFlowPost(FlowID, iOrd)
	<go>
	CREATE TABLE [dbo].[tabFlowPostF] (
		[FlowPostID] [int] NOT NULL,
		[TabID] [int] NOT NULL,
		[FieldID] [int] NOT NULL,
		CONSTRAINT PK_tabFlowPostF PRIMARY KEY (FlowPostID, TabID, FieldID)
	) ON [PRIMARY]
	create index I_tabFlowPostF_Field on tabFlowPostF(TabID, FieldID)
	<go>
	create table tabFlowPostS (
		DataID int NOT NULL,
		FlowPostID int NOT NULL,
		FlowID int NOT NULL,
		OperID int NULL,
		CONSTRAINT PK_tabFlowPostS PRIMARY KEY (DataID, FlowPostID)
	)
	<go>
	CREATE TABLE [dbo].[tabFlowTask] (
		[TaskID] [int] NOT NULL,
		[FlowID] [int] NOT NULL,
		[DataID] [int] NOT NULL,
		[FlowPostID] [int] NOT NULL,
		[OperID] [int] NOT NULL,
		[iState] [int] NOT NULL DEFAULT (0),
		CONSTRAINT PK_tabFlowTask PRIMARY KEY (TaskID)
	) ON [PRIMARY]
	<go>
	create table tabFlowTaskHAL (
		TaskID int NOT NULL,
		iOrd int NOT NULL,
		OperID int NOT NULL,
		dTime datetime NOT NULL,
		iAction int NOT NULL DEFAULT 0,
		CONSTRAINT PK_tabFlowTaskHAL PRIMARY KEY (TaskID, iOrd)
	)
	create index I_tabFlowTaskHAL_Oper on tabFlowTaskHAL(OperID, dTime)
	<go>
	create table tabFlowTaskRuleForNewRepFlow (
		FlowID int NOT NULL,
		RepID int NOT NULL,
		FormulaID int NOT NULL DEFAULT 0,
		iOrd int NOT NULL DEFAULT 0,
		CONSTRAINT PK_tabFlowTaskRuleForNewRepFlow PRIMARY KEY (FlowID, RepID, iOrd)
	)
	create index I_tabFlowTaskRuleForNewRepFlow_Rep on tabFlowTaskRuleForNewRepFlow(RepID)
	<go>
	create table tabQXFormat (
		FormatID int NOT NULL PRIMARY KEY,
		sName nvarchar(50) NOT NULL
	)
	<go>
	CREATE TABLE [dbo].[tabSendOther] (
		[SendID] [int] NOT NULL,
		[DataID] [int] NOT NULL,
		[ToOperID] [int] NOT NULL,
		[bRead] [char](1) NOT NULL DEFAULT ('0'),
		CONSTRAINT PK_tabSendOther PRIMARY KEY (SendID)
	) ON [PRIMARY]
	create index I_tabSendOther_To on tabSendOther(ToOperID, bRead)
	<go>
	CREATE TABLE [dbo].[tabSessionM] (
		[MsgID] [int] IDENTITY (1, 1) NOT NULL,
		[FromOperID] [int] NOT NULL,
		[ToOperID] [int] NOT NULL,
		[bRead] [char](1) NOT NULL DEFAULT ('0'),
		CONSTRAINT PK_tabSessionM PRIMARY KEY (MsgID)
	) ON [PRIMARY]
	<go>
	alter table tabAppPrint add imgTemplate image NULL
	<go>
	alter table tabAppPrint add iCopies int NOT NULL DEFAULT 1
	<go>
	alter table tabAppPrint add bDefault bit NOT NULL DEFAULT 0
	<go>
	alter table tabAppPrint add OperID int NULL
	<go>
	alter table tabAppPrint add dUpdate datetime NULL
	<go>
	alter table tabDataRules2 add sErrMsg nvarchar(200) NULL
	<go>
	alter table tabDataRules2 add ConditionIDs varchar(500) NULL
	<go>
	alter table tabDataRules2 add iLevel int NOT NULL DEFAULT 0
	<go>
	alter table tabDataRules2 add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabDataRules3 add DstTabID int NULL
	<go>
	update tabDataRules3 set DstTabID = 0 where DstTabID is null
	<go>
	alter table tabDataRules3 alter column DstTabID int NOT NULL
	<go>
	alter table tabDataRules3 add sCheckSQL text NULL
	<go>
	alter table tabDataRules3 add sErrMsg nvarchar(200) NULL
	<go>
	alter table tabDataRules3 add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabDataSrcOther add sServer nvarchar(100) NULL
	<go>
	alter table tabDataSrcOther add sDatabase nvarchar(100) NULL
	<go>
	alter table tabDataSrcOther add sUser nvarchar(50) NULL
	<go>
	alter table tabDataSrcOther add sPasswordEnc varchar(200) NULL
	<go>
	alter table tabDataSrcOther add sDesc nvarchar(200) NULL
	<go>
	alter table tabDIYTable add bBase int NOT NULL DEFAULT 0, sDesc nvarchar(200) NULL
	<go>
	alter table tabDIYTable add bSys char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabDIYTable add OperID int NULL
	<go>
	alter table tabDIYTable add dCreate datetime NULL
	<go>
	alter table tabDIYTableFieldM add sValue nvarchar(100) NULL
	<go>
	update tabDIYTableFieldM set sValue = '' where sValue is null
	<go>
	alter table tabDIYTableFieldM alter column sValue nvarchar(100) NOT NULL
	<go>
	alter table tabDIYTableFieldMW add bHide char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabDV add iChartType int NOT NULL DEFAULT 0
	<go>
	alter table tabDV add OperID int NULL
	<go>
	alter table tabDV add dCreate datetime NULL
	<go>
	alter table tabDV add bShare char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabDVs add sCaption nvarchar(50) NULL
	<go>
	alter table tabDVs add iWidth int NOT NULL DEFAULT 80
	<go>
	alter table tabDVs add iSumType int NOT NULL DEFAULT 0
	<go>
	alter table tabFillRule add FieldID int NULL
	<go>
	update tabFillRule set FieldID = 0 where FieldID is null
	<go>
	alter table tabFillRule alter column FieldID int NOT NULL
	<go>
	alter table tabFillRule add SrcFieldSQL nvarchar(1000) NULL
	<go>
	alter table tabFillRule add iFillType int NOT NULL DEFAULT 0
	<go>
	alter table tabFormulaGrid add sSheetName nvarchar(50) NULL
	<go>
	update tabFormulaGrid set sSheetName = '' where sSheetName is null
	<go>
	alter table tabFormulaGrid alter column sSheetName nvarchar(50) NOT NULL
	<go>
	alter table tabFormulaGrid add sCell varchar(20) NULL
	<go>
	update tabFormulaGrid set sCell = '' where sCell is null
	<go>
	alter table tabFormulaGrid alter column sCell varchar(20) NOT NULL
	<go>
	alter table tabFormulaGrid add sFieldName varchar(50) NULL
	<go>
	alter table tabGridTextOfFormat add sText nvarchar(500) NULL
	<go>
	alter table tabHyperLinks add sCell varchar(20) NULL
	<go>
	update tabHyperLinks set sCell = '' where sCell is null
	<go>
	alter table tabHyperLinks alter column sCell varchar(20) NOT NULL
	<go>
	alter table tabHyperLinks add iLinkType int NOT NULL DEFAULT 0
	<go>
	alter table tabHyperLinks add sTarget nvarchar(500) NULL
	<go>
	alter table tabInnerTableCode add iFormulaID int NOT NULL DEFAULT 0
	<go>
	alter table tabLockRepDataFormula add bUnlock char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabLoginInfo add dLogin datetime NULL
	<go>
	update tabLoginInfo set dLogin = '' where dLogin is null
	<go>
	alter table tabLoginInfo alter column dLogin datetime NOT NULL
	<go>
	alter table tabLoginInfo add dActive datetime NULL
	<go>
	alter table tabLoginInfo add sSessionID varchar(50) NULL
	<go>
	alter table tabLoginLog add sMachine nvarchar(50) NULL
	<go>
	alter table tabLoginLog add sIP varchar(40) NULL
	<go>
	alter table tabObjDoing add sMachine nvarchar(50) NULL
	<go>
	alter table tabObjDoing add dBegin datetime NULL
	<go>
	update tabObjDoing set dBegin = '' where dBegin is null
	<go>
	alter table tabObjDoing alter column dBegin datetime NOT NULL
	<go>
	alter table tabOtherSrcTable add sSelectSQL text NULL, dRefresh datetime NULL
	<go>
	alter table tabPrtLog add OperID int NULL
	<go>
	update tabPrtLog set OperID = 0 where OperID is null
	<go>
	alter table tabPrtLog alter column OperID int NOT NULL
	<go>
	alter table tabPrtLog add dPrint datetime NULL
	<go>
	update tabPrtLog set dPrint = '' where dPrint is null
	<go>
	alter table tabPrtLog alter column dPrint datetime NOT NULL
	<go>
	alter table tabPrtLog add iCopies int NOT NULL DEFAULT 1
	<go>
	alter table tabQX add iRight int NOT NULL DEFAULT 0
	<go>
	alter table tabQX1 add iRight int NOT NULL DEFAULT 0
	<go>
	alter table tabQX2 add iRange int NOT NULL DEFAULT 0
	<go>
	alter table tabQX2 add sDeptIDs varchar(500) NULL, sCondition nvarchar(1000) NULL
	<go>
	alter table tabQXEdit add bEditFinished char(1) NOT NULL DEFAULT '0', bDeleteOthers char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabQXEdit add iEditDays int NOT NULL DEFAULT 0
	<go>
	alter table tabRepPublish add dPublish datetime NULL
	<go>
	update tabRepPublish set dPublish = '' where dPublish is null
	<go>
	alter table tabRepPublish alter column dPublish datetime NOT NULL
	<go>
	alter table tabRepPublish add iVersion int NOT NULL DEFAULT 1
	<go>
	alter table tabRepPublish add sMemo nvarchar(200) NULL
	<go>
	alter table tabRepToolBtn add sCaption nvarchar(20) NULL
	<go>
	alter table tabRepToolBtn add bVisible char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabAutoBM add constraint PK_tabAutoBM primary key (BMID)
	<go>
	alter table tabCategory add constraint DF_tabCategory_ParentID default (0) for ParentID
	<go>
	alter table tabDIYTableField add constraint PK_tabDIYTableField primary key (tabID, fieldID)
	<go>
	alter table tabFillRule add constraint PK_tabFillRule primary key (RuleID)
	<go>
	alter table tabFormula add constraint PK_tabFormula primary key (FormulaID)
	<go>
	alter table tabGVar add constraint PK_tabGVar primary key (GVarID)
	<go>
	alter table tabLoginInfo add constraint PK_tabLoginInfo primary key (OperID, sMachine)
	<go>
	alter table tabOperator add constraint DF_tabOperator_DeptID default (0) for DeptID
	<go>
	alter table tabOption add constraint PK_tabOption primary key (sOptName)
	<go>
	alter table tabQX add constraint PK_tabQX primary key (QXID)
	<go>
	alter table tabRepDetailTable add constraint DF_tabRepDetailTable_iOrd default (0) for iOrd
	<go>
	alter table tabRepDetailTable add constraint PK_tabRepDetailTable primary key (RepID, dtID)
	<go>
	alter table tabRepFormat add constraint PK_tabRepFormat primary key (RepFormatID)
	<go>
	alter table tabRepToolBtn add constraint PK_tabRepToolBtn primary key (RepID, BtnID)
	<go>
	alter table tabReport add constraint PK_tabReport primary key (RepID)
	<go>
	alter table tabRole add constraint DF_tabRole_iOrd default (0) for iOrd
	<go>
	alter table tabRole add constraint PK_tabRole primary key (RoleID)
	<go>
	alter table tabRoleOper add constraint PK_tabRoleOper primary key (RoleID, OperID)
	<go>
	alter table tabXTSM add constraint PK_tabXTSM primary key (iOrd)
	<go>
	alter table tabDIYTableFieldM add constraint PK_tabDIYTableFieldM primary key (tabID, fieldID, iOrd)
	<go>
	alter table tabDIYTableFieldMW add constraint PK_tabDIYTableFieldMW primary key (tabID, fieldID, OperID)
	<go>
	alter table tabDV add constraint PK_tabDV primary key (DVID)
	<go>
	alter table tabObjDoing add constraint PK_tabObjDoing primary key (ID)
	<go>
	alter table tabDIYTable1 alter column F9 nvarchar(100) NULL
	<go>
	alter table tabDIYTable alter column tabName nvarchar(100) NOT NULL
	<go>
	alter table tabFlowTask alter column FlowPostID int NOT NULL
	<go>
	alter table tabSendOther alter column DataID int NOT NULL
	<go>
	alter table tabDataRules1 alter column RuleID int NOT NULL
	<go>
	alter table tabRepDetailTable alter column tType char(1) NOT NULL
	<go>
	alter table tabLog alter column sAction nvarchar(50) NOT NULL
	<go>
	alter table tabDIYTable1 alter column F13 float NULL
	<go>
	alter table tabFlowTaskRuleForNewRepFlow alter column FormulaID int NOT NULL
	<go>
	alter table tabFlow alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabFormula alter column FormulaName nvarchar(100) NOT NULL
	<go>
	alter table tabCancelTaskFormula alter column iOrd int NOT NULL
	<go>
	alter table tabFlowPost alter column iPostType int NOT NULL
	<go>
	create unique index IX_tabAppPrint_PrintID on tabAppPrint(PrintID)
	<go>
	drop index tabAutoBM.IX_tabAutoBM_BMID
	<go>
	drop index tabCategory.IX_tabCategory_CatID
	<go>
	drop index tabDIYTable.IX_tabDIYTable_tabID
	<go>
	create unique index IX_tabDV_DVID on tabDV(DVID)
	<go>
	drop index tabDataRule.IX_tabDataRule_RuleID
	<go>
	drop index tabDataRuleCategory.IX_tabDataRuleCategory_CatID
	<go>
	drop index tabDataRules1.IX_tabDataRules1_RuleValueID
	<go>
	create unique index IX_tabDataRules2_RuleValueID on tabDataRules2(RuleValueID)
	<go>
	create unique index IX_tabDataRules3_RuleValueID on tabDataRules3(RuleValueID)
	<go>
	create unique index IX_tabDataSrcOther_SrcID on tabDataSrcOther(SrcID)
	<go>
	drop index tabDataType.IX_tabDataType_DataTypeID
	<go>
	drop index tabDepartment.IX_tabDepartment_DeptID
	<go>
	drop index tabRepData.IX_tabRepData_sBillNo
	<go>
	drop index tabOperator.IX_tabOperator_sName
	<go>
	drop index tabReport.IX_tabReport_RepName
	<go>
	drop view vwUserRight
	<go>
	drop view vwTaskToDo
	<go>
	drop view vwReportList
	<go>
	select DataID into #tmpFinished from tabFlowTask group by DataID having MIN(iState) = 1
	<go>
	update tabRepData set bIsFinish = '1' where bIsFinish = '-' and DataID in (select DataID from #tmpFinished)
			and DataID not in (select DataID from tabFlowPostS)
	<go>
	drop table #tmpFinished
	<go>
	select RepID, MIN(FlowID) AS FlowID into #tmpRepFlow from tabFlow where bEnabled = '1' group by RepID
	<go>
	update r set FlowID = t.FlowID from tabReport r inner join #tmpRepFlow t on t.RepID = r.RepID where r.FlowID = 0
	<go>
	drop table #tmpRepFlow
	<go>
	delete from tabCAdminR where RightID in (14, 15, 16)
	<go>
	drop function dbo.GetSeason
	<go>
	create table tabAutoFill (
		AFID int NOT NULL PRIMARY KEY,
		TabID int NOT NULL,
		FieldID int NOT NULL,
		iFillType int NOT NULL DEFAULT 0,
		iOrd int NOT NULL DEFAULT 0
	)
	create index I_tabAutoFill_TabID on tabAutoFill(TabID, FieldID) /* 5.1 */
	<go>
	create table tabBaseTableDataLocked (
		TabID int NOT NULL,
		ID int NOT NULL,
		OperID int NOT NULL,
		dLock datetime NOT NULL,
		CONSTRAINT PK_tabBaseTableDataLocked PRIMARY KEY (TabID, ID)
	)
	create index I_tabBaseTableDataLocked_Oper on tabBaseTableDataLocked(OperID)
	<go>
	create table tabBom (
		BomID int NOT NULL PRIMARY KEY,
		NodeID int NOT NULL,
		ParentNodeID int NOT NULL DEFAULT 0,
		ItemTabID int NULL,
		ItemID int NULL,
		iOrd int NOT NULL DEFAULT 0
	)
	create index I_tabBom_NodeID on tabBom(NodeID)
	create index I_tabBom_Parent on tabBom(ParentNodeID)
	<go>
	create table tabBomNodeType (
		NodeTypeID int NOT NULL PRIMARY KEY,
		sName nvarchar(50) NOT NULL,
		iOrd int NOT NULL DEFAULT 0
	)
	<go>
	create table tabBOMSDR (
		BomID int NOT NULL,
		SrcTabID int NOT NULL,
		SrcFieldID int NOT NULL,
		DstFieldID int NOT NULL,
		CONSTRAINT PK_tabBOMSDR PRIMARY KEY (BomID, SrcTabID, SrcFieldID)
	)
	<go>
	create table tabBomTree (
		NodeID int NOT NULL PRIMARY KEY,
		ParentID int NOT NULL DEFAULT 0,
		NodeTypeID int NOT NULL,
		sCode varchar(50) NULL,
		iOrd int NOT NULL DEFAULT 0
	)
	create index I_tabBomTree_Parent on tabBomTree(ParentID)
	<go>
	create table tabFormulaWithCalcpack (
		FormulaID int NOT NULL,
		CalcFormulaID int NOT NULL,
		iOrd int NOT NULL DEFAULT 0,
		CONSTRAINT PK_tabFormulaWithCalcpack PRIMARY KEY (FormulaID, CalcFormulaID)
	)
	<go>
	create table tabFTPPicFile (
		PicID int NOT NULL,
		sFileName nvarchar(200) NOT NULL,
		imgData image NULL
	)
	<go>
	create table tabMFValues (
		TabID int NOT NULL,
		FieldID int NOT NULL,
		ID int NOT NULL,
		iOrd int NOT NULL,
		iSeq int NOT NULL,
		CONSTRAINT PK_tabMFValues PRIMARY KEY (TabID, FieldID, ID, iOrd, iSeq)
	)
	<go>
	create table tabPZ (
		PZID int NOT NULL PRIMARY KEY,
		RepID int NOT NULL,
		sPZWord nvarchar(10) NULL,
		sSummary nvarchar(200) NULL,
		sDebitCode varchar(50) NULL,
		iOrd int NOT NULL DEFAULT 0
	)
	create index I_tabPZ_RepID on tabPZ(RepID)
	<go>
	create table tabRepData_Cross (
		DataID int NOT NULL,
		CrossTabID int NOT NULL,
		RepID int NOT NULL,
		dUpdate datetime NOT NULL,
		CONSTRAINT PK_tabRepData_Cross PRIMARY KEY (DataID, CrossTabID)
	)
	<go>
	create table tabRepDataB (
		AccessoryID int NOT NULL PRIMARY KEY,
		DataID int NOT NULL,
		sFileName nvarchar(200) NOT NULL,
		imgFile image NULL
	)
	<go>
	create table tabReuseAutoBM (
		BMID int NOT NULL,
		sNumber nvarchar(50) NOT NULL,
		CONSTRAINT PK_tabReuseAutoBM PRIMARY KEY (BMID, sNumber)
	)
	<go>
	create table tabRLSetting (
		RepID int NOT NULL,
		LinkRepID int NOT NULL,
		sCaption nvarchar(50) NULL,
		iOrd int NOT NULL DEFAULT 0,
		CONSTRAINT PK_tabRLSetting PRIMARY KEY (RepID, LinkRepID)
	)
	<go>
	create table tabSheetNameCode (
		RepID int NOT NULL,
		sCode varchar(20) NOT NULL,
		iOrd int NOT NULL DEFAULT 0,
		CONSTRAINT PK_tabSheetNameCode PRIMARY KEY (RepID, sCode)
	)
	<go>
	create table tabSrcTabRelation (
		SrcTabID int NOT NULL,
		DstTabID int NOT NULL,
		sJoinSQL nvarchar(1000) NULL
	)
	create index I_tabSrcTabRelation_Dst on tabSrcTabRelation(DstTabID)
	<go>
	alter table tabCAdminR add sName nvarchar(50) NULL
	<go>
	update tabCAdminR set sName = '' where sName is null
	<go>
	alter table tabCAdminR alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabCAdminR add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabDataRule add iRuleType int NOT NULL DEFAULT 1
	<go>
	alter table tabDataRule add sExpress nvarchar(400) NULL
	<go>
	update tabDataRule set sExpress = '' where sExpress is null
	<go>
	alter table tabDataRule alter column sExpress nvarchar(400) NOT NULL
	<go>
	alter table tabDataRule add sErrMsg nvarchar(200) NULL
	<go>
	alter table tabDataRule add bSys char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabDataRuleCategory add sName nvarchar(50) NULL
	<go>
	update tabDataRuleCategory set sName = '' where sName is null
	<go>
	alter table tabDataRuleCategory alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabEnterprise add sAddress nvarchar(200) NULL
	<go>
	alter table tabEnterprise add sPhone varchar(30) NULL
	<go>
	alter table tabEnterprise add sTaxNo varchar(30) NULL, sBank nvarchar(100) NULL
	<go>
	alter table tabEnterprise add sAccount varchar(40) NULL
	<go>
	alter table tabEnterprise add imgLogo image NULL
	<go>
	alter table tabEntFlow add sName nvarchar(100) NULL
	<go>
	alter table tabEntFlow add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabFlow add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabFlow add sDesc nvarchar(200) NULL
	<go>
	alter table tabFlow add OperID int NULL, dCreate datetime NULL
	<go>
	alter table tabFlowLink add sCondition nvarchar(1000) NULL
	<go>
	alter table tabFlowMS add sTemplate nvarchar(500) NULL
	<go>
	alter table tabFlowMS add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabFlowPost add RoleID int NULL
	<go>
	alter table tabFlowPost add OperID int NULL
	<go>
	alter table tabFlowPost add iX int NOT NULL DEFAULT 0
	<go>
	alter table tabFlowPost add iY int NOT NULL DEFAULT 0
	<go>
	alter table tabFlowPost add iTimeLimit int NOT NULL DEFAULT 0
	<go>
	alter table tabFlowPostF add iRight int NOT NULL DEFAULT 0
	<go>
	alter table tabFlowPostS add dSend datetime NULL
	<go>
	update tabFlowPostS set dSend = '' where dSend is null
	<go>
	alter table tabFlowPostS alter column dSend datetime NOT NULL
	<go>
	alter table tabFlowTask add SendOperID int NULL
	<go>
	alter table tabFlowTask add dSend datetime NULL
	<go>
	update tabFlowTask set dSend = '' where dSend is null
	<go>
	alter table tabFlowTask alter column dSend datetime NOT NULL
	<go>
	alter table tabFlowTask add dDone datetime NULL
	<go>
	alter table tabFlowTaskHAL add sOpinion nvarchar(500) NULL
	<go>
	alter table tabFlowTaskRuleForNewRepFlow add sCondition nvarchar(1000) NULL
	<go>
	alter table tabFormula add sOrderSQL nvarchar(200) NULL
	<go>
	alter table tabFormula add iTrigger int NOT NULL DEFAULT 0
	<go>
	alter table tabFormula add bEnabled char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabFormula add iOrd int NOT NULL DEFAULT 0
	<go>
	alter table tabFormula add sOther varchar(100) NULL
	<go>
	alter table tabLog add sObject nvarchar(100) NULL
	<go>
	alter table tabLog add sMachine nvarchar(50) NULL
	<go>
	alter table tabLog add sDesc nvarchar(500) NULL
	<go>
	alter table tabPrintSetting add iPaper int NOT NULL DEFAULT 9, iOrient int NOT NULL DEFAULT 1
	<go>
	alter table tabPrintSetting add fMarginTop float NULL
	<go>
	alter table tabPrintSetting add fMarginBottom float NULL
	<go>
	alter table tabPrintSetting add fMarginLeft float NULL
	<go>
	alter table tabPrintSetting add fMarginRight float NULL
	<go>
	alter table tabQueryFA add sFields varchar(1000) NULL
	<go>
	alter table tabQueryFA add bDefault char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabQueryFA add bShare char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabQX3 add bVisible char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabQXFormat add iRight int NOT NULL DEFAULT 0
	<go>
	alter table tabQXFormat add sDesc nvarchar(200) NULL
	<go>
	alter table tabRepDetailTable add sSheetName nvarchar(50) NULL
	<go>
	alter table tabRepDetailTable add iStartRow int NOT NULL DEFAULT 0
	<go>
	alter table tabRepDetailTable add iStartCol int NOT NULL DEFAULT 0
	<go>
	alter table tabReport add sDesc nvarchar(200) NULL, FlowID int NOT NULL DEFAULT 0
	<go>
	alter table tabReport add bPublished char(1) NOT NULL DEFAULT '0', sNoPrefix nvarchar(20) NULL
	<go>
	alter table tabReport add OperID int NULL
	<go>
	alter table tabReport add dCreate datetime NULL
	<go>
	alter table tabRepToolBtnT add sHint nvarchar(100) NULL
	<go>
	alter table tabRepToolBtnT add iImageIndex int NOT NULL DEFAULT -1
	<go>
	alter table tabRepToolBtnT add iGroup int NOT NULL DEFAULT 0
	<go>
	alter table tabRepToolBtnT add bDefaultVisible char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabSendOther add FromOperID int NULL
	<go>
	update tabSendOther set FromOperID = 0 where FromOperID is null
	<go>
	alter table tabSendOther alter column FromOperID int NOT NULL
	<go>
	alter table tabSendOther add dSend datetime NULL
	<go>
	update tabSendOther set dSend = '' where dSend is null
	<go>
	alter table tabSendOther alter column dSend datetime NOT NULL
	<go>
	alter table tabSendOther add sMemo nvarchar(200) NULL
	<go>
	alter table tabSessionM add sMsg nvarchar(500) NULL
	<go>
	update tabSessionM set sMsg = '' where sMsg is null
	<go>
	alter table tabSessionM alter column sMsg nvarchar(500) NOT NULL
	<go>
	alter table tabSessionM add dTime datetime NULL
	<go>
	update tabSessionM set dTime = '' where dTime is null
	<go>
	alter table tabSessionM alter column dTime datetime NOT NULL
	<go>
	alter table tabRepData drop column sBillNo
	<go>
	alter table tabDIYTable drop column sSheetName
	<go>
	alter table tabDIYTableField drop constraint DF_tabDIYTableField_bUnique
	<go>
	alter table tabDIYTableField drop column bUnique
	<go>
	alter table tabFormula drop column sFormulaText
	<go>
	alter table tabFillRule drop column sSrcTable
	<go>
	alter table tabQX drop column sRightText
	<go>
	alter table tabRole drop constraint DF_tabRole_iLevel
	<go>
	alter table tabRole drop column iLevel
	<go>
	alter table tabGVar drop constraint DF_tabGVar_bSys
	<go>
	alter table tabGVar drop column bSys
	<go>
	alter table tabRepFormat drop column sFileName
	<go>
	alter table tabAutoBM drop column sSuffix
	<go>
	alter table tabCategory add constraint PK_tabCategory primary key (CatID)
	<go>
	alter table tabDataRule add constraint PK_tabDataRule primary key (RuleID)
	<go>
	alter table tabDataRuleCategory add constraint PK_tabDataRuleCategory primary key (CatID)
	<go>
	alter table tabDepartment add constraint PK_tabDepartment primary key (DeptID)
	<go>
	alter table tabFunction add constraint DF_tabFunction_iOrd default (0) for iOrd
	<go>
	alter table tabFunction add constraint PK_tabFunction primary key (FuncID)
	<go>
	alter table tabQX3 add constraint PK_tabQX3 primary key (QXID, BtnID)
	<go>
	alter table tabQXEdit add constraint PK_tabQXEdit primary key (QXID)
	<go>
	alter table tabRepGrid add constraint PK_tabRepGrid primary key (GridID)
	<go>
	alter table tabRepToolBtnT add constraint PK_tabRepToolBtnT primary key (BtnID)
	<go>
	alter table tabXTCS add constraint PK_tabXTCS primary key (CSMC)
	<go>
	alter table tabCAdminR alter column iOrd int NOT NULL
	<go>
	alter table tabRepData alter column sDesc varchar(100) NULL
	<go>
	alter table tabDIYTableField alter column sFieldName nvarchar(50) NOT NULL
	<go>
	alter table tabBomNodeType alter column iOrd int NOT NULL
	<go>
	alter table tabEnterprise alter column sShortName nvarchar(50) NULL
	<go>
	alter table tabOtherSrcTable alter column sSrcTabName nvarchar(100) NOT NULL
	<go>
	alter table tabDataRule alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabLockRepDataFormula alter column sCondition nvarchar(1000) NULL
	<go>
	alter table tabFlowMS alter column iMsgType int NOT NULL
	<go>
	alter table tabFlowTask alter column FlowID int NOT NULL
	<go>
	alter table tabSessionM alter column FromOperID int NOT NULL
	<go>
	alter table tabDIYTable1 alter column F11 nvarchar(50) NULL
	<go>
	alter table tabPZ alter column sDebitCode varchar(50) NULL
	<go>
	alter table tabEntFlow alter column EnterID int NOT NULL
	<go>
	drop index tabAppPrint.IX_tabAppPrint_PrintID
	<go>
	create unique index IX_tabCAdminR_RightID on tabCAdminR(RightID)
	<go>
	drop index tabDV.IX_tabDV_DVID
	<go>
	drop index tabDataRules2.IX_tabDataRules2_RuleValueID
	<go>
	drop index tabDataRules3.IX_tabDataRules3_RuleValueID
	<go>
	drop index tabDataSrcOther.IX_tabDataSrcOther_SrcID
	<go>
	create unique index IX_tabEntFlow_EntFlowID on tabEntFlow(EntFlowID)
	<go>
	create unique index IX_tabEnterprise_EnterID on tabEnterprise(EnterID)
	<go>
	drop view vwLoginUser
	<go>
	drop view vwDeptOper
	<go>
	drop view vwBaseTables
	<go>
	select tabID into #tmpNoField from tabDIYTable t where not exists (select 1 from tabDIYTableField f where f.tabID = t.tabID)
			and tabID < 999998000
	<go>
	delete from tabDIYTableFieldMW where tabID in (select tabID from #tmpNoField)
	<go>
	drop table #tmpNoField
	<go>
	select m.tabID, m.fieldID into #tmpFieldM from tabDIYTableFieldM m
			where not exists (select 1 from tabDIYTableField f where f.tabID = m.tabID and f.fieldID = m.fieldID)
	<go>
	delete from tabDIYTableFieldM where exists (select 1 from #tmpFieldM t where t.tabID = tabDIYTableFieldM.tabID
			and t.fieldID = tabDIYTableFieldM.fieldID)
	<go>
	drop table #tmpFieldM
	<go>
	delete from tabRepToolBtn where BtnID not in (select BtnID from tabRepToolBtnT)
	<go>
	truncate table tabObjDoing
	<go>
	EXECUTE sp_rename 'tabQueryFA.sFAName', 'FAName', 'COLUMN'
	<go>
	declare @MaxID int
		select @MaxID = MAX(DataID) from tabRepData
		if @MaxID > (select CAST(CSZ AS int) from tabXTCS where CSMC = 'DATAID')
			update tabXTCS set CSZ = CAST(@MaxID AS varchar(20)) where CSMC = 'DATAID'
	<go>
	declare @MaxID int
		select @MaxID = MAX(FormulaID) from tabFormula
		if @MaxID > (select CAST(CSZ AS int) from tabXTCS where CSMC = 'FORMULAID')
			update tabXTCS set CSZ = CAST(@MaxID AS varchar(20)) where CSMC = 'FORMULAID'
	<go>
	[VER5.2]alter table tabDataRules2 Add NConditionIDs NText
	<go>
	[VER5.2]update tabDataRules2 set NConditionIDs = ConditionIDs where NConditionIDs is null and ConditionIDs is not null
	<go>
	[VER5.2]alter table tabFlowPostS add iState int NOT NULL DEFAULT 0
	<go>
	[VER5.2]alter table tabFlowTask add sOpinion nvarchar(500) NULL
	<go>
	[VER5.2]update tabFlowTask set iState = 1 where iState = 0 and dDone is not null
	<go>
	[VER5.2]create index I_tabFlowPostS_Flow on tabFlowPostS(FlowID, FlowPostID)
	<go>
	[VER5.2]alter table tabFlowPostS alter column dSend datetime NOT NULL
	<go>
	create table tabDIYTable999998011 (
		ID int NOT NULL,
		iOrd int NOT NULL,
		F19 nvarchar(20) NULL,
		F20 nvarchar(100) NULL,
		F21 nvarchar(50) NULL,
		F22 varchar(30) NULL,
		F23 varchar(30) NULL,
		F24 varchar(100) NULL,
		F25 nvarchar(200) NULL,
		F26 datetime NULL
	) /* 5.2 */
	<go>
	create table tabDIYTable999998012 (
		ID int NOT NULL,
		iOrd int NOT NULL,
		F28 nvarchar(100) NULL,
		F29 datetime NULL,
		F30 datetime NULL,
		F31 nvarchar(100) NULL,
		F32 nvarchar(200) NULL,
		F33 int NULL,
		F34 nvarchar(20) NULL,
		F35 nvarchar(200) NULL
	)
	<go>
	create table tabDIYTable999998036 (
		ID int NOT NULL,
		iOrd int NOT NULL,
		F37 datetime NULL,
		F38 ntext NULL,
		F39 float NULL,
		F40 nvarchar(20) NULL,
		F41 ntext NULL,
		F42 nvarchar(200) NULL,
		F43 nvarchar(20) NULL
	)
	<go>
	create table tabDIYTable999998038 (
		ID int NOT NULL,
		iOrd int NOT NULL,
		F45 nvarchar(200) NULL,
		F46 nvarchar(20) NULL,
		F47 int NULL,
		F48 datetime NULL,
		F49 nvarchar(20) NULL,
		F50 image NULL,
		F51 nvarchar(200) NULL
	)
	<go>
	create table tabEMAILSended (
		ID int IDENTITY(1,1) NOT NULL,
		sTo nvarchar(200) NOT NULL,
		sSubject nvarchar(200) NULL,
		sBody ntext NULL,
		dSend datetime NOT NULL
	)
	create index I_tabEMAILSended_dSend on tabEMAILSended(dSend)
	<go>
	create table tabLoginByOther (
		OperID int NOT NULL,
		OtherOperID int NOT NULL,
		dFrom datetime NOT NULL,
		CONSTRAINT PK_tabLoginByOther PRIMARY KEY (OperID, OtherOperID)
	)
	<go>
	create table tabNavigate (
		NaviID int NOT NULL PRIMARY KEY,
		NaviTabID int NOT NULL,
		sName nvarchar(50) NOT NULL,
		iOrd int NOT NULL DEFAULT 0
	)
	create index I_tabNavigate_Tab on tabNavigate(NaviTabID, iOrd)
	<go>
	create table tabNaviItem (
		NaviItemID int NOT NULL PRIMARY KEY,
		NaviID int NOT NULL,
		sCaption nvarchar(50) NOT NULL,
		iObjType int NOT NULL DEFAULT 0,
		iOrd int NOT NULL DEFAULT 0
	)
	<go>
	create table tabNaviM (
		NaviTabID int NOT NULL PRIMARY KEY,
		sName nvarchar(50) NOT NULL,
		iOrd int NOT NULL DEFAULT 0
	)
	<go>
	create table tabQuerySQL (
		QueryID int NOT NULL PRIMARY KEY,
		sName nvarchar(100) NOT NULL,
		sSQL text NULL
	)
	<go>
	create table tabSMSRecv (
		ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
		sPhone varchar(20) NOT NULL,
		dRecv datetime NOT NULL
	)
	create index I_tabSMSRecv_dRecv on tabSMSRecv(dRecv)
	<go>
	create table tabSMSSended (
		SMSID int NOT NULL PRIMARY KEY,
		sPhone varchar(20) NOT NULL,
		sContent nvarchar(500) NULL,
		dSend datetime NOT NULL
	)
	create index I_tabSMSSended_dSend on tabSMSSended(dSend)
	<go>
	create table tabWX (
		OperID int NOT NULL PRIMARY KEY,
		sOpenID varchar(64) NOT NULL,
		sNickName nvarchar(50) NULL
	)
	<go>
	create table tabWxMsgSended (
		ID int IDENTITY(1,1) NOT NULL,
		sOpenID varchar(64) NOT NULL,
		sContent nvarchar(500) NULL,
		dSend datetime NOT NULL
	)
	create index I_tabWxMsgSended_dSend on tabWxMsgSended(dSend)
	<go>
	create table tabXTOtherSetting (
		sKey varchar(50) NOT NULL PRIMARY KEY,
		sValue ntext NULL
	)
	<go>
	create table tabXTPIC (
		PicID int NOT NULL PRIMARY KEY,
		sName nvarchar(50) NOT NULL,
		iPicType int NOT NULL DEFAULT 0
	)
	<go>
	alter table tabAutoBM add sDateFmt varchar(20) NULL
	<go>
	alter table tabAutoBM add iSerialLen int NOT NULL DEFAULT 4
	<go>
	alter table tabAutoBM add iCurNo int NOT NULL DEFAULT 0
	<go>
	alter table tabAutoBM add sResetBy char(1) NOT NULL DEFAULT 'N'
	<go>
	alter table tabAutoBM add dLastDate datetime NULL, bReuse char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabAutoFill add sFillValue nvarchar(200) NULL, sCondition nvarchar(500) NULL
	<go>
	alter table tabBaseTableDataLocked add sMachine nvarchar(50) NULL
	<go>
	alter table tabBom add fQty float NOT NULL DEFAULT 1
	<go>
	alter table tabBom add fLossRate float NULL, sUnit nvarchar(20) NULL
	<go>
	alter table tabBomNodeType add bCanHaveChild char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabBOMSDR add iMapType int NOT NULL DEFAULT 0
	<go>
	alter table tabBomTree add sName nvarchar(100) NULL
	<go>
	update tabBomTree set sName = '' where sName is null
	<go>
	alter table tabBomTree alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabBomTree add iLevel int NOT NULL DEFAULT 0
	<go>
	alter table tabCategory add sName nvarchar(50) NULL
	<go>
	update tabCategory set sName = '' where sName is null
	<go>
	alter table tabCategory alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabCategory add iType int NOT NULL DEFAULT 1
	<go>
	alter table tabDIYTable0 add F5 nvarchar(50) NULL
	<go>
	alter table tabDIYTable0 add F6 datetime NULL
	<go>
	alter table tabDIYTable1 add F17 float NULL
	<go>
	alter table tabDIYTable1 add F18 float NULL
	<go>
	alter table tabFTPPicFile add iSize int NOT NULL DEFAULT 0
	<go>
	alter table tabFTPPicFile add OperID int NULL
	<go>
	alter table tabFTPPicFile add dUpload datetime NULL
	<go>
	alter table tabFunctions add iOrd int NOT NULL DEFAULT 0
	<go>
	alter table tabGridFormat add sSheetName nvarchar(50) NULL
	<go>
	update tabGridFormat set sSheetName = '' where sSheetName is null
	<go>
	alter table tabGridFormat alter column sSheetName nvarchar(50) NOT NULL
	<go>
	alter table tabGridFormat add sRange varchar(50) NULL
	<go>
	update tabGridFormat set sRange = '' where sRange is null
	<go>
	alter table tabGridFormat alter column sRange varchar(50) NOT NULL
	<go>
	alter table tabGridFormat add sFormat text NULL
	<go>
	alter table tabGVar add sValue nvarchar(200) NULL
	<go>
	alter table tabGVar add iType int NOT NULL DEFAULT 0, sDesc nvarchar(100) NULL
	<go>
	alter table tabMFValues add sValue nvarchar(200) NULL
	<go>
	alter table tabOperator add sPassword varchar(64) NULL
	<go>
	alter table tabOperator add sMobile varchar(20) NULL
	<go>
	alter table tabOperator add sEmail varchar(100) NULL
	<go>
	alter table tabOperator add bAdmin char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabOperator add bStop char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabOperator add dCreate datetime NULL
	<go>
	alter table tabPZ add sCreditCode varchar(50) NULL
	<go>
	alter table tabPZ add sAmountField varchar(50) NULL
	<go>
	alter table tabPZ add sCondition nvarchar(500) NULL
	<go>
	alter table tabRepDataB add iSize int NOT NULL DEFAULT 0
	<go>
	alter table tabRepDataB add OperID int NULL
	<go>
	alter table tabRepDataB add dUpload datetime NULL
	<go>
	alter table tabRepGrid add sSheetName nvarchar(50) NULL
	<go>
	update tabRepGrid set sSheetName = '' where sSheetName is null
	<go>
	alter table tabRepGrid alter column sSheetName nvarchar(50) NOT NULL
	<go>
	alter table tabRepGrid add sRange varchar(50) NULL
	<go>
	update tabRepGrid set sRange = '' where sRange is null
	<go>
	alter table tabRepGrid alter column sRange varchar(50) NOT NULL
	<go>
	alter table tabRepGrid add bAutoExpand char(1) NOT NULL DEFAULT '1'
	<go>
	alter table tabReuseAutoBM add dFree datetime NULL
	<go>
	alter table tabRLSetting add sCondition nvarchar(1000) NULL
	<go>
	alter table tabRole add sDesc nvarchar(200) NULL
	<go>
	alter table tabRole add bSys char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabSheetNameCode add sSheetName nvarchar(50) NULL
	<go>
	update tabSheetNameCode set sSheetName = '' where sSheetName is null
	<go>
	alter table tabSheetNameCode alter column sSheetName nvarchar(50) NOT NULL
	<go>
	alter table tabSrcTabRelation add iJoinType int NOT NULL DEFAULT 0
	<go>
	alter table tabReport drop column sTemplateFile
	<go>
	alter table tabReport drop constraint DF_tabReport_bPublic
	<go>
	alter table tabReport drop column bPublic
	<go>
	alter table tabOperator drop column sPassword2
	<go>
	alter table tabOperator drop constraint DF_tabOperator_iLoginCount
	<go>
	alter table tabOperator drop column iLoginCount
	<go>
	alter table tabRepData drop constraint DF_tabRepData_iPrintCount
	<go>
	alter table tabRepData drop column iPrintCount
	<go>
	alter table tabDIYTableField drop column sCaption2
	<go>
	alter table tabDepartment drop column sFax
	<go>
	alter table tabXTSM drop column dUpdate
	<go>
	alter table tabDataRule drop column sRegExp
	<go>
	alter table tabRepDetailTable drop constraint DF_tabRepDetailTable_bPrint
	<go>
	alter table tabRepDetailTable drop column bPrint
	<go>
	alter table tabCategory add constraint DF_tabCategory_iOrd default (0) for iOrd
	<go>
	alter table tabDIYTable add constraint DF_tabDIYTable_CatID default (0) for CatID
	<go>
	alter table tabDIYTable add constraint DF_tabDIYTable_iOrd default (0) for iOrd
	<go>
	alter table tabDepartment add constraint DF_tabDepartment_ParentID default (0) for ParentID
	<go>
	alter table tabDepartment add constraint DF_tabDepartment_iOrd default (0) for iOrd
	<go>
	alter table tabRepToolBtnT add constraint DF_tabRepToolBtnT_iOrd default (0) for iOrd
	<go>
	alter table tabReport add constraint DF_tabReport_CatID default (0) for CatID
	<go>
	alter table tabFTPPicFile add constraint PK_tabFTPPicFile primary key (PicID)
	<go>
	alter table tabSrcTabRelation add constraint PK_tabSrcTabRelation primary key (SrcTabID, DstTabID)
	<go>
	alter table tabDIYTable999998011 alter column F24 varchar(100) NULL
	<go>
	alter table tabEMAILSended alter column sSubject nvarchar(200) NULL
	<go>
	alter table tabDIYTable999998012 alter column F30 datetime NULL
	<go>
	alter table tabDIYTable999998038 alter column F46 nvarchar(20) NULL
	<go>
	alter table tabCAdminR alter column ParentID int NOT NULL
	<go>
	alter table tabDIYTable1 alter column F12 nvarchar(50) NULL
	<go>
	alter table tabDIYTable999998011 alter column ID int NOT NULL
	<go>
	alter table tabRepPublish alter column OperID int NOT NULL
	<go>
	alter table tabDIYTable999998036 alter column F40 nvarchar(20) NULL
	<go>
	alter table tabDepartment alter column iOrd int NOT NULL
	<go>
	alter table tabDVs alter column sFieldName varchar(50) NOT NULL
	<go>
	alter table tabDIYTable999998036 alter column F43 nvarchar(20) NULL
	<go>
	alter table tabDIYTable999998012 alter column F32 nvarchar(200) NULL
	<go>
	alter table tabFlowTaskHAL alter column iAction int NOT NULL
	<go>
	alter table tabAutoFill alter column iFillType int NOT NULL
	<go>
	alter table tabQXFormat alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabDIYTable0 alter column F3 datetime NULL
	<go>
	alter table tabDIYTable999998036 alter column F37 datetime NULL
	<go>
	alter table tabDIYTable999998038 alter column F51 nvarchar(200) NULL
	<go>
	alter table tabDIYTableFieldMW alter column iWidth int NOT NULL
	<go>
	alter table tabFillRule alter column TabID int NOT NULL
	<go>
	alter table tabDataType alter column sName nvarchar(20) NOT NULL
	<go>
	alter table tabDIYTable999998038 alter column F47 int NULL
	<go>
	alter table tabEnterprise alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabFormulaWithCalcpack alter column iOrd int NOT NULL
	<go>
	alter table tabDIYTable0 alter column ID int NOT NULL
	<go>
	alter table tabDIYTable999998012 alter column F33 int NULL
	<go>
	alter table tabDIYTable999998012 alter column F34 nvarchar(20) NULL
	<go>
	alter table tabXTPIC alter column iPicType int NOT NULL
	<go>
	alter table tabDIYTable1 alter column F8 nvarchar(100) NULL
	<go>
	alter table tabDIYTable0 alter column F1 nvarchar(100) NULL
	<go>
	alter table tabGridFormat alter column iOrd int NOT NULL
	<go>
	alter table tabDIYTable999998011 alter column F21 nvarchar(50) NULL
	<go>
	alter table tabDIYTable999998012 alter column F29 datetime NULL
	<go>
	alter table tabNaviM alter column iOrd int NOT NULL
	<go>
	alter table tabSrcTabRelation alter column sJoinSQL nvarchar(1000) NULL
	<go>
	alter table tabObjDoing alter column OperID int NOT NULL
	<go>
	alter table tabDIYTable999998011 alter column F25 nvarchar(200) NULL
	<go>
	alter table tabDIYTable999998036 alter column iOrd int NOT NULL
	<go>
	alter table tabDIYTable999998012 alter column ID int NOT NULL
	<go>
	alter table tabDIYTable999998012 alter column F31 nvarchar(100) NULL
	<go>
	alter table tabLoginInfo alter column sIP varchar(40) NULL
	<go>
	alter table tabDIYTable999998011 alter column F22 varchar(30) NULL
	<go>
	alter table tabDIYTable1 alter column F7 nvarchar(50) NULL
	<go>
	create unique index IX_tabAutoFill_AFID on tabAutoFill(AFID)
	<go>
	create unique index IX_tabBom_BomID on tabBom(BomID)
	<go>
	create unique index IX_tabBomNodeType_NodeTypeID on tabBomNodeType(NodeTypeID)
	<go>
	create unique index IX_tabBomTree_NodeID on tabBomTree(NodeID)
	<go>
	drop index tabCAdminR.IX_tabCAdminR_RightID
	<go>
	drop index tabEntFlow.IX_tabEntFlow_EntFlowID
	<go>
	drop index tabEnterprise.IX_tabEnterprise_EnterID
	<go>
	create unique index IX_tabFTPPicFile_PicID on tabFTPPicFile(PicID)
	<go>
	drop table tabRepDataLog
	<go>
	drop table tabFlowTmp
	<go>
	drop table tabUserSet
	<go>
	drop table tabMsg
	<go>
	drop table tabBakInfo
	<go>
	drop table tabDIYTableTmp
	<go>
	drop table tabQXOld
	<go>
	drop view vwFlowList
	<go>
	drop view vwTableField
	<go>
	select OperID, MAX(dLogin) AS dLast into #tmpLastLogin from tabLoginLog group by OperID
	<go>
	update i set dActive = t.dLast from tabLoginInfo i inner join #tmpLastLogin t on t.OperID = i.OperID
			where i.dActive is null
	<go>
	drop table #tmpLastLogin
	<go>
	select FormulaID into #tmpNoRule from tabFormula f where FormulaType = 0
			and not exists (select 1 from tabFillRule r where r.FormulaID = f.FormulaID)
	<go>
	update tabFormula set bEnabled = '0' where bEnabled = '1' and FormulaID in (select FormulaID from #tmpNoRule)
	<go>
	drop table #tmpNoRule
	<go>
	declare @MaxID int
		select @MaxID = MAX(tabID) from tabDIYTable where tabID < 999998000
		if @MaxID > (select CAST(CSZ AS int) from tabXTCS where CSMC = 'DIYTABLEID')
			update tabXTCS set CSZ = CAST(@MaxID AS varchar(20)) where CSMC = 'DIYTABLEID'
	<go>
	declare @MaxID int
		select @MaxID = MAX(fieldID) from tabDIYTableField
		if @MaxID > (select CAST(CSZ AS int) from tabXTCS where CSMC = 'FIELDID')
			update tabXTCS set CSZ = CAST(@MaxID AS varchar(20)) where CSMC = 'FIELDID'
	<go>
	create unique index I_tabFunction_Code on tabFunction(sCode) /* 5.5 */
	<go>
	create clustered index I_tabFunctions_Cat on tabFunctions(CatID, iOrd)
	<go>
	alter table tabDIYTable999998011 add F27 nvarchar(200) NULL
	<go>
	alter table tabDIYTable999998012 add F36 bit NULL
	<go>
	alter table tabDIYTable999998036 add F44 nvarchar(50) NULL
	<go>
	alter table tabDIYTable999998038 add F52 varchar(64) NULL
	<go>
	alter table tabEMAILSended add DataID int NULL
	<go>
	alter table tabEMAILSended add OperID int NULL, iState int NOT NULL DEFAULT 0
	<go>
	alter table tabLoginByOther add dTo datetime NULL, sMemo nvarchar(200) NULL
	<go>
	alter table tabNavigate add imgBack image NULL
	<go>
	alter table tabNaviItem add ObjID int NOT NULL DEFAULT 0
	<go>
	alter table tabNaviItem add iLeft int NOT NULL DEFAULT 0
	<go>
	alter table tabNaviItem add iTop int NOT NULL DEFAULT 0
	<go>
	alter table tabNaviM add RoleID int NOT NULL DEFAULT 0
	<go>
	alter table tabQuerySQL add OperID int NULL
	<go>
	alter table tabQuerySQL add dUpdate datetime NULL
	<go>
	alter table tabSMSRecv add sContent nvarchar(500) NULL
	<go>
	alter table tabSMSRecv add bDone char(1) NOT NULL DEFAULT '0'
	<go>
	alter table tabSMSSended add DataID int NULL
	<go>
	alter table tabSMSSended add OperID int NULL
	<go>
	alter table tabSMSSended add iState int NOT NULL DEFAULT 0
	<go>
	alter table tabWX add dBind datetime NULL
	<go>
	alter table tabWxMsgSended add DataID int NULL, iState int NOT NULL DEFAULT 0
	<go>
	alter table tabXTOtherSetting add dUpdate datetime NULL
	<go>
	alter table tabXTPIC add imgPic image NULL
	<go>
	alter table tabXTPIC add dUpdate datetime NULL
	<go>
	alter table tabEMAILSended add constraint PK_tabEMAILSended primary key (ID)
	<go>
	alter table tabWxMsgSended add constraint PK_tabWxMsgSended primary key (ID)
	<go>
	alter table tabRole alter column iOrd int NOT NULL
	<go>
	alter table tabBom alter column iOrd int NOT NULL
	<go>
	alter table tabBOMSDR alter column DstFieldID int NOT NULL
	<go>
	alter table tabRepToolBtnT alter column iOrd int NOT NULL
	<go>
	alter table tabBomNodeType alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabFlowPost alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabDIYTable999998036 alter column F39 float NULL
	<go>
	alter table tabNaviM alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabOperator alter column sName nvarchar(20) NOT NULL
	<go>
	alter table tabDataRules2 alter column sName nvarchar(100) NULL
	<go>
	alter table tabBomTree alter column iOrd int NOT NULL
	<go>
	alter table tabBom alter column ItemTabID int NULL
	<go>
	alter table tabFunctions alter column sDesc nvarchar(400) NULL
	<go>
	alter table tabAppPrint alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabRLSetting alter column iOrd int NOT NULL
	<go>
	alter table tabFlowLink alter column ToPostID int NOT NULL
	<go>
	alter table tabPZ alter column sSummary nvarchar(200) NULL
	<go>
	alter table tabNavigate alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabSMSRecv alter column sPhone varchar(20) NOT NULL
	<go>
	alter table tabDIYTableField alter column DataTypeID int NOT NULL
	<go>
	alter table tabFTPPicFile alter column sFileName nvarchar(200) NOT NULL
	<go>
	alter table tabRepData alter column DeptID int NOT NULL
	<go>
	alter table tabDIYTable1 alter column F16 float NULL
	<go>
	alter table tabDIYTable999998011 alter column F26 datetime NULL
	<go>
	alter table tabWX alter column sNickName nvarchar(50) NULL
	<go>
	alter table tabSheetNameCode alter column iOrd int NOT NULL
	<go>
	alter table tabDIYTable999998011 alter column F20 nvarchar(100) NULL
	<go>
	alter table tabDataSrcOther alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabDIYTable999998038 alter column iOrd int NOT NULL
	<go>
	alter table tabPZ alter column sPZWord nvarchar(10) NULL
	<go>
	alter table tabRepToolBtn alter column iOrd int NOT NULL
	<go>
	alter table tabAppPrint alter column sPrinter nvarchar(100) NULL
	<go>
	alter table tabRLSetting alter column sCaption nvarchar(50) NULL
	<go>
	alter table tabFormula alter column sWhereSQL nvarchar(2000) NULL
	<go>
	alter table tabDIYTable999998012 alter column iOrd int NOT NULL
	<go>
	alter table tabDataSrcOther alter column iSrcType int NOT NULL
	<go>
	alter table tabDataRules3 alter column SrcTabID int NOT NULL
	<go>
	alter table tabPZ alter column iOrd int NOT NULL
	<go>
	alter table tabWxMsgSended alter column sOpenID varchar(64) NOT NULL
	<go>
	alter table tabDIYTable0 alter column iOrd int NOT NULL
	<go>
	alter table tabWxMsgSended alter column sContent nvarchar(500) NULL
	<go>
	alter table tabDIYTable999998011 alter column F19 nvarchar(20) NULL
	<go>
	drop index tabAutoBM.I_tabAutoBM_Field
	<go>
	create unique index I_tabAutoBM_Field on tabAutoBM(TabID, FieldID)
	<go>
	drop index tabCAdminR.I_tabCAdminR_Code
	<go>
	create unique index I_tabCAdminR_Code on tabCAdminR(sCode)
	<go>
	drop index tabDepartment.I_tabDepartment_Code
	<go>
	create unique index I_tabDepartment_Code on tabDepartment(sCode)
	<go>
	drop index tabDIYTableField.I_tabDIYTableField_FieldID
	<go>
	create unique index I_tabDIYTableField_FieldID on tabDIYTableField(fieldID)
	<go>
	create unique index I_tabGVar_Name on tabGVar(sName)
	<go>
	create unique index I_tabOperator_Login on tabOperator(sLoginName)
	<go>
	create unique index I_tabQX_Obj on tabQX(RoleID, iObjType, ObjID)
	<go>
	create unique index I_tabRepToolBtnT_Action on tabRepToolBtnT(sAction)
	<go>
	create unique index I_tabRole_Name on tabRole(sName)
	<go>
	create unique index I_tabWX_OpenID on tabWX(sOpenID)
	<go>
	drop index tabRoleOper.I_tabRoleOper_Oper
	<go>
	create index I_tabRoleOper_Oper on tabRoleOper(OperID)
	<go>
	drop index tabDIYTable.I_tabDIYTable_Cat
	<go>
	create index I_tabDIYTable_Cat on tabDIYTable(CatID, iOrd)
	<go>
	drop index tabLog.I_tabLog_dTime
	<go>
	create index I_tabLog_dTime on tabLog(dTime)
	<go>
	drop index tabRepPublish.I_tabRepPublish_RepID
	<go>
	create index I_tabRepPublish_RepID on tabRepPublish(RepID)
	<go>
	drop index tabCategory.I_tabCategory_Parent
	<go>
	create index I_tabCategory_Parent on tabCategory(ParentID, iOrd)
	<go>
	drop index tabSessionM.I_tabSessionM_To
	<go>
	create index I_tabSessionM_To on tabSessionM(ToOperID, bRead)
	<go>
	create index I_tabInnerTableCode_TabID on tabInnerTableCode(iTabID)
	<go>
	create index I_tabRepFormat_RepID on tabRepFormat(RepID)
	<go>
	create index I_tabAutoBM_RepID on tabAutoBM(RepID)
	<go>
	create index I_tabDataRule_CatID on tabDataRule(CatID, iOrd)
	<go>
	create index I_tabEntFlow_Flow on tabEntFlow(FlowID)
	<go>
	create index I_tabPrtLog_Data on tabPrtLog(DataID)
	<go>
	create index I_tabDIYTableField_Ord on tabDIYTableField(tabID, iOrd)
	<go>
	create index I_tabQueryFA_Rep on tabQueryFA(RepID, OperID)
	<go>
	create index I_tabRepDataB_DataID on tabRepDataB(DataID)
	<go>
	create index I_tabFormula_RepID on tabFormula(RepID, iOrd)
	<go>
	create index I_tabNaviItem_Navi on tabNaviItem(NaviID, iOrd)
	<go>
	create index I_tabObjDoing_Obj on tabObjDoing(iObjType, ObjID)
	<go>
	create index I_tabDepartment_Parent on tabDepartment(ParentID)
	<go>
	create index I_tabRepData_RepID on tabRepData(RepID, FillDate)
	<go>
	create index I_tabOperator_Dept on tabOperator(DeptID)
	<go>
	create index I_tabGridFormat_RepID on tabGridFormat(RepID)
	<go>
	create index I_tabFillRule_FormulaID on tabFillRule(FormulaID, iOrd)
	<go>
	create index I_tabLoginLog_Oper on tabLoginLog(OperID, dLogin)
	<go>
	create index I_tabBomTree_Code on tabBomTree(sCode)
	<go>
	create index I_tabRepData_Cross_Rep on tabRepData_Cross(RepID, dUpdate)
	<go>
	create index I_tabFlowTask_Data on tabFlowTask(DataID)
	<go>
	drop index tabRepData.I_tabRepData_FVR
	<go>
	create nonclustered index I_tabRepData_FVR on tabRepData(bIsFinish, bCanViewWhenNoFinished, RepID)
	<go>
	create nonclustered index I_tabFlowTask_Oper on tabFlowTask(OperID, iState)
	<go>
	drop index tabAutoFill.IX_tabAutoFill_AFID
	<go>
	drop index tabBom.IX_tabBom_BomID
	<go>
	drop index tabBomNodeType.IX_tabBomNodeType_NodeTypeID
	<go>
	drop index tabBomTree.IX_tabBomTree_NodeID
	<go>
	create unique index IX_tabEMAILSended_ID on tabEMAILSended(ID)
	<go>
	drop index tabFTPPicFile.IX_tabFTPPicFile_PicID
	<go>
	create view tabDIYTable999998001 as
		SELECT d.DeptID AS ID, d.iOrd AS iOrd, d.sCode AS F53, d.sName AS F54, p.sName AS F55, d.sManager AS F56
		FROM tabDepartment d LEFT JOIN tabDepartment p ON p.DeptID = d.ParentID
	<go>
	create view tabDIYTable999998002 as
		SELECT o.OperID AS ID, o.iOrd AS iOrd, o.sLoginName AS F59, o.sName AS F60, d.sName AS F61
		FROM tabOperator o LEFT JOIN tabDepartment d ON d.DeptID = o.DeptID
	<go>
	create view tabDIYTable999998003 as
		SELECT RoleID AS ID, iOrd AS iOrd, sName AS F66, sDesc AS F67, CASE WHEN bSys = '1' THEN 1 ELSE 0 END AS F68
		FROM tabRole
	<go>
	create view tabDIYTable999998004 as
		SELECT r.RepID AS ID, r.iOrd AS iOrd, r.RepName AS F69, c.sName AS F70, r.sDesc AS F71
		FROM tabReport r LEFT JOIN tabCategory c ON c.CatID = r.CatID
	<go>
	create view tabDIYTable999998005 as
		SELECT d.DataID AS ID, 0 AS iOrd, r.RepName AS F75, d.FillDate AS F76, d.ModifyDate AS F77, p.sName AS F78,
			o.sName AS F79, d.sDesc AS F80
		FROM tabRepData d INNER JOIN tabReport r ON r.RepID = d.RepID LEFT JOIN tabDepartment p ON p.DeptID = d.DeptID
			LEFT JOIN tabOperator o ON o.OperID = d.OperID
	<go>
	create view tabDIYTable999998006 as
		SELECT t.TaskID AS ID, 0 AS iOrd, f.sName AS F84, r.RepName AS F85, p.sName AS F86, o.sName AS F87, s.sName AS F88,
			t.dSend AS F89, t.dDone AS F90
		FROM tabFlowTask t INNER JOIN tabFlow f ON f.FlowID = t.FlowID INNER JOIN tabReport r ON r.RepID = f.RepID
			LEFT JOIN tabFlowPost p ON p.FlowPostID = t.FlowPostID LEFT JOIN tabOperator o ON o.OperID = t.OperID
			LEFT JOIN tabOperator s ON s.OperID = t.SendOperID
	<go>
	create view tabDIYTable999998007 as
		SELECT l.ID AS ID, 0 AS iOrd, o.sName AS F92, l.dLogin AS F93, l.dLogout AS F94
		FROM tabLoginLog l LEFT JOIN tabOperator o ON o.OperID = l.OperID
	<go>
	create view tabDIYTable999998008 as
		SELECT EnterID AS ID, 0 AS iOrd, sName AS F98, sShortName AS F99, sAddress AS F100, sPhone AS F101, sTaxNo AS F102,
			sBank AS F103
		FROM tabEnterprise
	<go>
	create view tabDIYTable999998009 as
		SELECT GVarID AS ID, 0 AS iOrd, sName AS F104, sValue AS F105, iType AS F106, sDesc AS F107
		FROM tabGVar
	<go>
	create view tabDIYTable999998010 as
		SELECT DataTypeID AS ID, iOrd AS iOrd, sName AS F108, sSQLType AS F109, iLen AS F110, iDec AS F111, sFormat AS F112
		FROM tabDataType
	<go>
	create view vwRepData as
		SELECT d.DataID, d.RepID, r.RepName, d.FillDate, d.ModifyDate, p.sName AS DeptName, o.sName AS OperName, d.sDesc,
			d.bIsFinish, d.bLocked
		FROM tabRepData d INNER JOIN tabReport r ON r.RepID = d.RepID LEFT JOIN tabDepartment p ON p.DeptID = d.DeptID
			LEFT JOIN tabOperator o ON o.OperID = d.OperID
	<go>
	create view vwFlowTaskList as
		SELECT t.TaskID, f.sName AS FlowName, t.DataID, p.sName AS PostName, o.sName AS OperName, t.dSend, t.dDone, t.iState
		FROM tabFlowTask t INNER JOIN tabFlow f ON f.FlowID = t.FlowID LEFT JOIN tabFlowPost p ON p.FlowPostID = t.FlowPostID
			LEFT JOIN tabOperator o ON o.OperID = t.OperID
	<go>
	create view vwOperRole as
		SELECT o.OperID, o.sLoginName, o.sName AS OperName, r.RoleID, r.sName AS RoleName
		FROM tabRoleOper x INNER JOIN tabOperator o ON o.OperID = x.OperID INNER JOIN tabRole r ON r.RoleID = x.RoleID
	<go>
	create view vwReportTables as
		SELECT u.RepID, r.RepName, u.dtID, t.tabName, u.tType
		FROM tabRepDetailTable u INNER JOIN tabReport r ON r.RepID = u.RepID INNER JOIN tabDIYTable t ON t.tabID = u.dtID
	<go>
	create view vwDIYTableFields as
		SELECT f.tabID, t.tabName, f.fieldID, f.sFieldName, f.DataTypeID, f.iLen, f.iOrd
		FROM tabDIYTableField f INNER JOIN tabDIYTable t ON t.tabID = f.tabID
	<go>
	create view vwFormulaRules as
		SELECT f.FormulaID, f.RepID, f.FormulaName, f.FormulaType, r.RuleID, r.TabID, r.FieldID, r.SrcFieldSQL
		FROM tabFormula f INNER JOIN tabFillRule r ON r.FormulaID = f.FormulaID
	<go>
	create view vwOnlineUsers as
		SELECT i.OperID, o.sName AS OperName, i.sMachine, i.dLogin
		FROM tabLoginInfo i LEFT JOIN tabOperator o ON o.OperID = i.OperID
	<go>
	create view vwQXReport as
		SELECT q.QXID, q.RoleID, g.sName AS RoleName, q.ObjID AS RepID, r.RepName, q.iRight
		FROM tabQX q INNER JOIN tabRole g ON g.RoleID = q.RoleID INNER JOIN tabReport r ON r.RepID = q.ObjID
		WHERE q.iObjType = 1
	<go>
	select QXID into #tmpQXGone from tabQX where iObjType = 1 and ObjID not in (select RepID from tabReport)
	<go>
	delete from tabQX1 where QXID in (select QXID from #tmpQXGone)
	<go>
	drop table #tmpQXGone
	<go>
	select DataID into #tmpLocked from tabRepData where bLocked = '1' and bIsFinish <> '1'
	<go>
	update tabRepData set bLocked = '0' where DataID in (select DataID from #tmpLocked)
	<go>
	drop table #tmpLocked
	<go>
	delete from tabRoleOper where OperID not in (select OperID from tabOperator)
	<go>
	truncate table tabBaseTableDataLocked
	<go>
	CREATE  FUNCTION dbo.DateTimeToFormatStr(@Date datetime)
	RETURNS nvarchar(30)
	AS
	BEGIN
		/* 例如 2024年3月15日 14:05 */
		IF @Date IS NULL
			RETURN NULL
		RETURN CAST(YEAR(@Date) AS nvarchar(4)) + N'年' + CAST(MONTH(@Date) AS nvarchar(2)) + N'月'
			+ CAST(DAY(@Date) AS nvarchar(2)) + N'日 ' + CONVERT(nvarchar(5), @Date, 108)
	END /* 5.8 */
	<go>
	CREATE  FUNCTION dbo.CompareDateTime(@Year int, @Month int, @Day int, @Hour int, @Minute int, @Second int, @Date datetime)
	RETURNS int
	AS
	BEGIN
		/* 由年月日时分秒组成的时间早于 @Date 得 -1，相同得 0，晚于得 1 */
		DECLARE @Value datetime
		SET @Value = DATEADD(second, @Hour * 3600 + @Minute * 60 + @Second,
			DATEADD(day, @Day - 1, DATEADD(month, @Month - 1, CAST(CAST(@Year AS varchar(4)) + '0101' AS datetime))))
		IF @Value < @Date
			RETURN -1
		IF @Value > @Date
			RETURN 1
		RETURN 0
	END
	<go>
	alter table tabReport alter column RepName nvarchar(100) NOT NULL
	<go>
	alter table tabDataRuleCategory alter column iOrd int NOT NULL
	<go>
	alter table tabDepartment alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabDIYTable999998038 alter column F48 datetime NULL
	<go>
	alter table tabDIYTable999998038 alter column ID int NOT NULL
	<go>
	alter table tabDIYTable999998012 alter column F28 nvarchar(100) NULL
	<go>
	alter table tabDataRules2 alter column sCondition nvarchar(1000) NOT NULL
	<go>
	alter table tabFunctions alter column FuncSQL varchar(130) NULL
	<go>
	alter table tabDIYTable1 alter column iOrd int NOT NULL
	<go>
	alter table tabDIYTable999998036 alter column ID int NOT NULL
	<go>
	alter table tabPrintSetting alter column sPrinter nvarchar(100) NULL
	<go>
	alter table tabBomTree alter column NodeTypeID int NOT NULL
	<go>
	alter table tabFunction alter column iOrd int NOT NULL
	<go>
	alter table tabSMSSended alter column sContent nvarchar(500) NULL
	<go>
	alter table tabDataType alter column iOrd int NOT NULL
	<go>
	alter table tabRepDataB alter column sFileName nvarchar(200) NOT NULL
	<go>
	alter table tabOperator alter column iOrd int NOT NULL
	<go>
	alter table tabDIYTable999998011 alter column iOrd int NOT NULL
	<go>
	alter table tabSMSSended alter column sPhone varchar(20) NOT NULL
	<go>
	alter table tabLoginByOther alter column dFrom datetime NOT NULL
	<go>
	alter table tabXTCS alter column SM varchar(30) NULL
	<go>
	alter table tabRepToolBtnT alter column sCaption nvarchar(20) NOT NULL
	<go>
	alter table tabDIYTable1 alter column ID int NOT NULL
	<go>
	alter table tabDIYTable999998036 alter column F42 nvarchar(200) NULL
	<go>
	alter table tabDIYTable1 alter column F14 float NULL
	<go>
	alter table tabFlowLink alter column iOrd int NOT NULL
	<go>
	alter table tabNaviItem alter column iObjType int NOT NULL
	<go>
	alter table tabBom alter column ItemID int NULL
	<go>
	alter table tabXTPIC alter column sName nvarchar(50) NOT NULL
	<go>
	alter table tabAutoFill alter column iOrd int NOT NULL
	<go>
	alter table tabHyperLinks alter column sSheetName nvarchar(50) NOT NULL
	<go>
	alter table tabQXEdit alter column bEditOthers char(1) NOT NULL
	<go>
	alter table tabBaseTableDataLocked alter column dLock datetime NOT NULL
	<go>
	alter table tabQuerySQL alter column sName nvarchar(100) NOT NULL
	<go>
	alter table tabDIYTable999998011 alter column F23 varchar(30) NULL
	<go>
	alter table tabDIYTable999998038 alter column F49 nvarchar(20) NULL
	<go>
	alter table tabEMAILSended alter column sTo nvarchar(200) NOT NULL
	<go>
	alter table tabFormula alter column FormulaType int NOT NULL
	<go>
	alter table tabNaviItem alter column sCaption nvarchar(50) NOT NULL
	<go>
	alter table tabFlowPostS alter column OperID int NULL
	<go>
	alter table tabDIYTable999998012 alter column F35 nvarchar(200) NULL
	<go>
	alter table tabRepData alter column ModifyDate datetime NOT NULL
	<go>
	drop index tabEMAILSended.IX_tabEMAILSended_ID
	<go>
	alter view tabDIYTable999998001 as
		SELECT d.DeptID AS ID, d.iOrd AS iOrd, d.sCode AS F53, d.sName AS F54, p.sName AS F55, d.sManager AS F56,
			d.sPhone AS F57, CASE WHEN d.bStop = '1' THEN 1 ELSE 0 END AS F58
		FROM tabDepartment d LEFT JOIN tabDepartment p ON p.DeptID = d.ParentID
	<go>
	alter view tabDIYTable999998002 as
		SELECT o.OperID AS ID, o.iOrd AS iOrd, o.sLoginName AS F59, o.sName AS F60, d.sName AS F61, o.sMobile AS F62,
			o.sEmail AS F63, CASE WHEN o.bAdmin = '1' THEN 1 ELSE 0 END AS F64, CASE WHEN o.bStop = '1' THEN 1 ELSE 0 END AS F65
		FROM tabOperator o LEFT JOIN tabDepartment d ON d.DeptID = o.DeptID
	<go>
	alter view tabDIYTable999998004 as
		SELECT r.RepID AS ID, r.iOrd AS iOrd, r.RepName AS F69, c.sName AS F70, r.sDesc AS F71, f.sName AS F72,
			CASE WHEN r.bPublished = '1' THEN 1 ELSE 0 END AS F73, r.dCreate AS F74
		FROM tabReport r LEFT JOIN tabCategory c ON c.CatID = r.CatID LEFT JOIN tabFlow f ON f.FlowID = r.FlowID
	<go>
	alter view tabDIYTable999998005 as
		SELECT d.DataID AS ID, 0 AS iOrd, r.RepName AS F75, d.FillDate AS F76, d.ModifyDate AS F77, p.sName AS F78,
			o.sName AS F79, d.sDesc AS F80,
			CASE d.bIsFinish WHEN '1' THEN N'已完成' WHEN '-' THEN N'审批中' ELSE N'未完成' END AS F81,
			CASE WHEN d.bLocked = '1' THEN 1 ELSE 0 END AS F82, o2.sName AS F83
		FROM tabRepData d INNER JOIN tabReport r ON r.RepID = d.RepID LEFT JOIN tabDepartment p ON p.DeptID = d.DeptID
			LEFT JOIN tabOperator o ON o.OperID = d.OperID LEFT JOIN tabOperator o2 ON o2.OperID = d.OperID2
	<go>
	alter view tabDIYTable999998006 as
		SELECT t.TaskID AS ID, 0 AS iOrd, f.sName AS F84, r.RepName AS F85, p.sName AS F86, o.sName AS F87, s.sName AS F88,
			t.dSend AS F89, t.dDone AS F90, CASE t.iState WHEN 0 THEN N'待办' WHEN 1 THEN N'已办' ELSE N'已取消' END AS F91
		FROM tabFlowTask t INNER JOIN tabFlow f ON f.FlowID = t.FlowID INNER JOIN tabReport r ON r.RepID = f.RepID
			LEFT JOIN tabFlowPost p ON p.FlowPostID = t.FlowPostID LEFT JOIN tabOperator o ON o.OperID = t.OperID
			LEFT JOIN tabOperator s ON s.OperID = t.SendOperID
	<go>
	alter view tabDIYTable999998007 as
		SELECT l.ID AS ID, 0 AS iOrd, o.sName AS F92, l.dLogin AS F93, l.dLogout AS F94,
			DATEDIFF(minute, l.dLogin, l.dLogout) AS F95, l.sMachine AS F96, l.sIP AS F97
		FROM tabLoginLog l LEFT JOIN tabOperator o ON o.OperID = l.OperID
	<go>
	drop view vwRepData
	<go>
	create view vwRepData as
		SELECT d.DataID, d.RepID, r.RepName, d.FillDate, d.ModifyDate, p.sName AS DeptName, o.sName AS OperName, d.sDesc,
			d.bIsFinish, d.bLocked, d.bCanViewWhenNoFinished, o2.sName AS OperName2, d.dUpdate2
		FROM tabRepData d INNER JOIN tabReport r ON r.RepID = d.RepID LEFT JOIN tabDepartment p ON p.DeptID = d.DeptID
			LEFT JOIN tabOperator o ON o.OperID = d.OperID LEFT JOIN tabOperator o2 ON o2.OperID = d.OperID2
	<go>
	drop view vwFlowTaskList
	<go>
	create view vwFlowTaskList as
		SELECT t.TaskID, f.sName AS FlowName, r.RepName, t.DataID, p.sName AS PostName, o.sName AS OperName,
			s.sName AS SendOperName, t.dSend, t.dDone, t.iState, t.sOpinion
		FROM tabFlowTask t INNER JOIN tabFlow f ON f.FlowID = t.FlowID INNER JOIN tabReport r ON r.RepID = f.RepID
			LEFT JOIN tabFlowPost p ON p.FlowPostID = t.FlowPostID LEFT JOIN tabOperator o ON o.OperID = t.OperID
			LEFT JOIN tabOperator s ON s.OperID = t.SendOperID
	<go>
	drop view vwOperRole
	<go>
	create view vwOperRole as
		SELECT o.OperID, o.sLoginName, o.sName AS OperName, d.sName AS DeptName, r.RoleID, r.sName AS RoleName
		FROM tabRoleOper x INNER JOIN tabOperator o ON o.OperID = x.OperID INNER JOIN tabRole r ON r.RoleID = x.RoleID
			LEFT JOIN tabDepartment d ON d.DeptID = o.DeptID
	<go>
	alter view vwOperRole as
		SELECT o.OperID, o.sLoginName, o.sName AS OperName, d.sName AS DeptName, r.RoleID, r.sName AS RoleName, o.bStop
		FROM tabRoleOper x INNER JOIN tabOperator o ON o.OperID = x.OperID INNER JOIN tabRole r ON r.RoleID = x.RoleID
			LEFT JOIN tabDepartment d ON d.DeptID = o.DeptID
	<go>
	drop view vwReportTables
	<go>
	create view vwReportTables as
		SELECT u.RepID, r.RepName, u.dtID, t.tabName, u.tType, t.bBase, t.sOriTabName
		FROM tabRepDetailTable u INNER JOIN tabReport r ON r.RepID = u.RepID INNER JOIN tabDIYTable t ON t.tabID = u.dtID
	<go>
	alter view vwReportTables as
		SELECT u.RepID, r.RepName, u.dtID, t.tabName, u.tType, t.bBase, t.sOriTabName, u.sSheetName, u.iOrd
		FROM tabRepDetailTable u INNER JOIN tabReport r ON r.RepID = u.RepID INNER JOIN tabDIYTable t ON t.tabID = u.dtID
	<go>
	alter view vwDIYTableFields as
		SELECT f.tabID, t.tabName, f.fieldID, f.sFieldName, y.sName AS DataTypeName, y.sSQLType, f.iLen, f.iDec,
			f.sOriFieldName, f.iOrd
		FROM tabDIYTableField f INNER JOIN tabDIYTable t ON t.tabID = f.tabID LEFT JOIN tabDataType y ON y.DataTypeID = f.DataTypeID
	<go>
	alter view vwFormulaRules as
		SELECT f.FormulaID, f.RepID, f.FormulaName, f.FormulaType, f.bEnabled, r.RuleID, r.TabID, r.FieldID, r.SrcFieldSQL,
			r.iFillType, r.iOrd
		FROM tabFormula f LEFT JOIN tabFillRule r ON r.FormulaID = f.FormulaID
	<go>
	alter view vwOnlineUsers as
		SELECT i.OperID, o.sName AS OperName, d.sName AS DeptName, i.sMachine, i.sIP, i.dLogin, i.dActive
		FROM tabLoginInfo i LEFT JOIN tabOperator o ON o.OperID = i.OperID LEFT JOIN tabDepartment d ON d.DeptID = o.DeptID
	<go>
	alter view vwQXReport as
		SELECT q.QXID, q.RoleID, g.sName AS RoleName, q.ObjID AS RepID, r.RepName, r.CatID, q.iRight
		FROM tabQX q INNER JOIN tabRole g ON g.RoleID = q.RoleID INNER JOIN tabReport r ON r.RepID = q.ObjID
		WHERE q.iObjType = 1
	<go>
	select AccessoryID into #tmpNoFile from tabRepDataB where imgFile is null and iSize > 0
	<go>
	update tabRepDataB set iSize = 0 where AccessoryID in (select AccessoryID from #tmpNoFile)
	<go>
	drop table #tmpNoFile
	<go>
	select TaskID into #tmpOpenTask from tabFlowTask t where iState = 0
			and not exists (select 1 from tabFlowPostS s where s.DataID = t.DataID)
	<go>
	update tabFlowTask set iState = 2 where TaskID in (select TaskID from #tmpOpenTask)
	<go>
	drop table #tmpOpenTask
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('ACCESSORYID','0','附件编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('BASEDATAID','0','基础资料编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('BOMNODEID','0','BOM节点编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('CATEGORYID','4','类别编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('CROSSTABLE1_UPDATE','1','交叉表升级(一)已完成')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('CROSSTABLE2_UPDATE','1','交叉表升级(二)已完成')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('DATAID','0','数据记录编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('DATATYPEID','20','数据类型编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('DELOLT','30','在线日志保留天数')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('DEPTID','1','部门编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('DIYTABLEID','1','自定义表编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('DVID','0','数据视图编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('ENTERID','1','企业编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('ENTFLOWID','0','企业流程编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('FAID','0','查询方案编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('FIELDID','112','字段编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('FLOWID','0','流程编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('FLOWLINKID','0','流程连线编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('FLOWPOSTID','0','流程岗位编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('FORMULAID','1000','公式编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('GRIDID','0','表格区域编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('GVARID','6','全局变量编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('LANGFLAG','A','数据库语言')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('MSID','0','流程消息编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('NAVIID','1','导航页编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('NAVIITEM','0','导航项编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('NAVITABID','1','导航栏编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('OPERID','1','操作员编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('PICID','0','图片编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('PUBID','0','发布编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('QXID','0','权限编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('REPFORMATID','0','报表格式编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('REPORTID','0','报表编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('ROLEID','3','角色编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('RULEID','52','数据规则编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('RULEVALUEID','0','规则应用编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('SMSID','0','短信编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('SRCID','0','数据源编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('TASKID','0','流程任务编号')
	<go>
	insert into tabXTCS(CSMC,CSZ,SM) values('TO_MULTISHEET_UPDATE','1','多工作表升级已完成')
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(10,N'日期时间','datetime',0,0,'yyyy-mm-dd hh:nn:ss',1,10)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(11,N'时间','datetime',0,0,'hh:nn',1,11)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(12,N'是否','bit',0,0,NULL,1,12)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(13,N'图片','image',0,0,NULL,1,13)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(14,N'附件','image',0,0,NULL,1,14)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(15,N'编码','varchar',30,0,'@',0,15)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(16,N'手机号码','varchar',20,0,'@',0,16)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(17,N'电子邮箱','varchar',100,0,'@',0,17)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(18,N'身份证号','varchar',18,0,'@',0,18)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(19,N'电话号码','varchar',30,0,'@',0,19)
	<go>
	insert into tabDataType(DataTypeID,sName,sSQLType,iLen,iDec,sFormat,iAlign,iOrd) values(20,N'下拉选项','nvarchar',50,0,NULL,0,20)
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(1,0,N'系统管理','SYS',1,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(2,1,N'操作员管理','SYS_OPER',1,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(3,1,N'角色管理','SYS_ROLE',2,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(4,1,N'部门管理','SYS_DEPT',3,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(5,1,N'权限分配','SYS_QX',4,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(6,1,N'系统参数','SYS_PARAM',5,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(7,1,N'全局变量','SYS_GVAR',6,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(8,1,N'登录日志','SYS_LOGINLOG',7,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(9,1,N'操作日志','SYS_LOG',8,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(10,1,N'在线用户','SYS_ONLINE',9,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(11,1,N'数据备份','SYS_BACKUP',10,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(12,1,N'数据恢复','SYS_RESTORE',11,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(13,1,N'企业信息','SYS_ENTER',12,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(20,0,N'表格设计','DESIGN',2,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(21,20,N'新建数据表','DSN_NEWTAB',1,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(22,20,N'修改数据表','DSN_EDITTAB',2,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(23,20,N'删除数据表','DSN_DELTAB',3,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(24,20,N'数据类型','DSN_DATATYPE',4,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(25,20,N'数据规则','DSN_RULE',5,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(26,20,N'内部数据源','DSN_INNER',6,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(27,20,N'外部数据源','DSN_OTHERSRC',7,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(30,0,N'报表设计','REPORT',3,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(31,30,N'新建报表','REP_NEW',1,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(32,30,N'修改报表','REP_EDIT',2,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(33,30,N'删除报表','REP_DEL',3,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(34,30,N'发布报表','REP_PUBLISH',4,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(35,30,N'公式设计','REP_FORMULA',5,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(36,30,N'报表类别','REP_CATEGORY',6,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(37,30,N'工具按钮','REP_TOOLBTN',7,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(38,30,N'打印模板','REP_PRINT',8,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(40,0,N'流程管理','FLOW',4,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(41,40,N'流程设计','FLOW_DESIGN',1,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(42,40,N'流程监控','FLOW_MONITOR',2,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(43,40,N'任务转交','FLOW_TRANSFER',3,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(44,40,N'流程消息模板','FLOW_MSG',4,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(50,0,N'数据管理','DATA',5,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(51,50,N'数据导入','DATA_IMPORT',1,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(52,50,N'数据导出','DATA_EXPORT',2,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(53,50,N'批量删除','DATA_BATCHDEL',3,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(54,50,N'解除锁定','DATA_UNLOCK',4,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(55,50,N'数据视图','DATA_DV',5,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(60,0,N'消息服务','MSG',6,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(61,60,N'短信设置','MSG_SMS',1,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(62,60,N'邮件设置','MSG_EMAIL',2,'1')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(63,60,N'微信绑定','MSG_WX',3,'0')
	<go>
	insert into tabCAdminR(RightID,ParentID,sName,sCode,iOrd,bEnabled) values(64,60,N'定时任务','MSG_TODO',4,'1')
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(1,N'新增',N'新增一条记录','actNew',0,1,'1',1)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(2,N'复制',N'复制当前记录为新记录','actCopy',1,1,'1',2)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(3,N'保存',N'保存当前记录','actSave',2,1,'1',3)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(4,N'删除',N'删除当前记录','actDelete',3,1,'1',4)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(5,N'撤销',N'放弃尚未保存的修改','actCancel',4,1,'1',5)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(6,N'首条',N'转到第一条记录','actFirst',5,2,'1',6)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(7,N'上条',N'转到上一条记录','actPrior',6,2,'1',7)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(8,N'下条',N'转到下一条记录','actNext',7,2,'1',8)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(9,N'末条',N'转到最后一条记录','actLast',8,2,'1',9)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(10,N'查询',N'按条件查询记录','actQuery',9,3,'1',10)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(11,N'列表',N'以列表方式浏览记录','actList',10,3,'1',11)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(12,N'刷新',N'重新读取当前记录','actRefresh',11,3,'1',12)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(13,N'打印',N'按打印模板打印当前记录','actPrint',12,4,'1',13)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(14,N'预览',N'打印预览','actPreview',13,4,'1',14)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(15,N'导出',N'导出为Excel文件','actExport',14,4,'1',15)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(16,N'导入',N'从Excel文件导入明细','actImport',15,4,'0',16)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(17,N'提交',N'提交到流程的下一岗位','actSubmit',16,5,'1',17)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(18,N'审批',N'审批当前记录','actApprove',17,5,'1',18)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(19,N'退回',N'退回到上一岗位','actReturn',18,5,'1',19)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(20,N'撤回',N'撤回已提交的记录','actWithdraw',19,5,'1',20)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(21,N'流程图',N'查看记录所在流程','actFlowChart',20,5,'1',21)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(22,N'审批记录',N'查看审批意见和经过','actFlowHistory',21,5,'1',22)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(23,N'完成',N'将记录标记为已完成','actFinish',22,6,'1',23)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(24,N'取消完成',N'取消已完成标记','actUnFinish',23,6,'1',24)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(25,N'锁定',N'锁定记录，禁止修改','actLock',24,6,'0',25)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(26,N'解锁',N'解除记录锁定','actUnlock',25,6,'0',26)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(27,N'附件',N'管理记录的附件','actAccessory',26,7,'1',27)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(28,N'转发',N'将记录转发给其他操作员','actSendOther',27,7,'0',28)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(29,N'短信',N'发送短信通知','actSMS',28,7,'0',29)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(30,N'邮件',N'发送邮件通知','actEmail',29,7,'0',30)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(31,N'取数',N'执行取数公式','actFetch',30,8,'1',31)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(32,N'计算',N'执行计算公式','actCalc',31,8,'1',32)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(33,N'校验',N'执行数据校验','actCheck',32,8,'1',33)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(34,N'插入行',N'在当前位置插入明细行','actInsertRow',33,9,'1',34)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(35,N'删除行',N'删除当前明细行','actDeleteRow',34,9,'1',35)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(36,N'关联报表',N'打开关联的报表','actLinkReport',35,9,'0',36)
	<go>
	insert into tabRepToolBtnT(BtnID,sCaption,sHint,sAction,iImageIndex,iGroup,bDefaultVisible,iOrd) values(37,N'退出',N'关闭报表','actClose',36,0,'1',37)
	<go>
	insert into tabDataRuleCategory(CatID,sName,iOrd) values(1,N'格式校验',1)
	<go>
	insert into tabDataRuleCategory(CatID,sName,iOrd) values(2,N'数值范围',2)
	<go>
	insert into tabDataRuleCategory(CatID,sName,iOrd) values(3,N'日期校验',3)
	<go>
	insert into tabDataRuleCategory(CatID,sName,iOrd) values(4,N'文本校验',4)
	<go>
	insert into tabDataRuleCategory(CatID,sName,iOrd) values(5,N'证件号码',5)
	<go>
	insert into tabDataRuleCategory(CatID,sName,iOrd) values(6,N'唯一性与引用',6)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(1,1,N'手机号码',1,N'^1[3-9]\d{9}$',N'手机号码格式不正确','1',1)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(2,1,N'固定电话',1,N'^(0\d{2,3}-?)?\d{7,8}(-\d{1,6})?$',N'电话号码格式不正确','1',2)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(3,1,N'电子邮箱',1,N'^[\w.+-]+@[\w-]+(\.[\w-]+)+$',N'电子邮箱格式不正确','1',3)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(4,1,N'邮政编码',1,N'^\d{6}$',N'邮政编码应为6位数字','1',4)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(5,1,N'网址',1,N'^https?://\S+$',N'网址应以http://或https://开头','1',5)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(6,1,N'IP地址',1,N'^((25[0-5]|2[0-4]\d|1?\d?\d)\.){3}(25[0-5]|2[0-4]\d|1?\d?\d)$',N'IP地址格式不正确','1',6)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(7,1,N'QQ号码',1,N'^[1-9]\d{4,11}$',N'QQ号码格式不正确','1',7)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(8,1,N'银行卡号',1,N'^\d{16,19}$',N'银行卡号应为16至19位数字','1',8)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(9,1,N'车牌号码',1,N'^[京津沪渝冀豫云辽黑湘皖鲁新苏浙赣鄂桂甘晋蒙陕吉闽贵粤青藏川宁琼][A-Z][A-Z0-9]{5,6}$',N'车牌号码格式不正确','1',9)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(10,1,N'纯数字',1,N'^\d+$',N'只能输入数字','1',10)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(11,1,N'字母和数字',1,N'^[A-Za-z0-9]+$',N'只能输入字母和数字','1',11)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(12,1,N'中文',1,N'^[\u4e00-\u9fa5]+$',N'只能输入中文','1',12)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(13,2,N'大于零',2,N'{值} > 0',N'必须大于零','1',1)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(14,2,N'不小于零',2,N'{值} >= 0',N'不能为负数','1',2)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(15,2,N'小于零',2,N'{值} < 0',N'必须小于零','1',3)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(16,2,N'介于',2,N'{值} BETWEEN {参数1} AND {参数2}',N'超出允许的范围','1',4)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(17,2,N'不大于',2,N'{值} <= {参数1}',N'超过了上限','1',5)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(18,2,N'不小于',2,N'{值} >= {参数1}',N'低于下限','1',6)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(19,2,N'比率',2,N'{值} BETWEEN 0 AND 1',N'比率应在0与1之间','1',7)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(20,2,N'整数',2,N'{值} = ROUND({值},0)',N'只能输入整数','1',8)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(21,2,N'两位小数',2,N'{值} = ROUND({值},2)',N'最多两位小数','1',9)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(22,2,N'非零',2,N'{值} <> 0',N'不能为零','1',10)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(23,2,N'年份',2,N'{值} BETWEEN 1900 AND 2099',N'年份不正确','1',11)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(24,2,N'月份',2,N'{值} BETWEEN 1 AND 12',N'月份应在1至12之间','1',12)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(25,3,N'不早于今天',2,N'{值} >= CAST(CONVERT(varchar(10),GETDATE(),120) AS datetime)',N'日期不能早于今天','1',1)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(26,3,N'不晚于今天',2,N'{值} <= GETDATE()',N'日期不能晚于今天','1',2)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(27,3,N'本月内',2,N'dbo.GetYM({值}) = dbo.GetYM(GETDATE())',N'日期应在本月内','1',3)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(28,3,N'本年内',2,N'YEAR({值}) = YEAR(GETDATE())',N'日期应在本年内','1',4)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(29,3,N'日期介于',2,N'{值} BETWEEN {参数1} AND {参数2}',N'日期超出允许的范围','1',5)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(30,3,N'工作日',2,N'DATEPART(weekday,{值}) NOT IN (1,7)',N'日期应为工作日','1',6)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(31,3,N'不早于开始日期',2,N'{值} >= {参数1}',N'结束日期不能早于开始日期','1',7)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(32,3,N'三十天内',2,N'DATEDIFF(day,GETDATE(),{值}) BETWEEN 0 AND 30',N'日期应在今后三十天内','1',8)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(33,4,N'不能为空',2,N'LEN(LTRIM(RTRIM({值}))) > 0',N'不能为空','1',1)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(34,4,N'最大长度',2,N'LEN({值}) <= {参数1}',N'内容过长','1',2)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(35,4,N'最小长度',2,N'LEN({值}) >= {参数1}',N'内容过短','1',3)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(36,4,N'固定长度',2,N'LEN({值}) = {参数1}',N'长度不正确','1',4)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(37,4,N'以指定文字开头',2,N'{值} LIKE {参数1} + ''%''',N'开头的文字不正确','1',5)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(38,4,N'包含指定文字',2,N'CHARINDEX({参数1},{值}) > 0',N'未包含规定的文字','1',6)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(39,4,N'不含空格',2,N'CHARINDEX('' '',{值}) = 0',N'不能包含空格','1',7)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(40,4,N'大写字母',2,N'{值} = UPPER({值}) COLLATE Chinese_PRC_CS_AS',N'只能使用大写字母','1',8)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(41,5,N'身份证号码',1,N'^\d{17}[\dXx]$',N'身份证号码格式不正确','1',1)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(42,5,N'统一社会信用代码',1,N'^[0-9A-HJ-NPQRTUWXY]{2}\d{6}[0-9A-HJ-NPQRTUWXY]{10}$',N'统一社会信用代码格式不正确','1',2)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(43,5,N'组织机构代码',1,N'^[0-9A-Z]{8}-?[0-9X]$',N'组织机构代码格式不正确','1',3)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(44,5,N'护照号码',1,N'^[EGDSP]\d{8}$',N'护照号码格式不正确','1',4)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(45,5,N'港澳通行证',1,N'^[CHM]\d{8,10}$',N'通行证号码格式不正确','1',5)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(46,5,N'营业执照注册号',1,N'^\d{15}$',N'注册号应为15位数字','1',6)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(47,6,N'表内唯一',3,N'NOT EXISTS (SELECT 1 FROM {表} WHERE {字段} = {值} AND ID <> {ID})',N'该值已被其他记录使用','1',1)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(48,6,N'记录内唯一',3,N'NOT EXISTS (SELECT 1 FROM {表} WHERE {字段} = {值} AND ID = {ID} AND iOrd <> {iOrd})',N'明细中已有相同的值','1',2)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(49,6,N'引用存在',3,N'EXISTS (SELECT 1 FROM {参数1} WHERE {参数2} = {值})',N'引用的资料不存在','1',3)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(50,6,N'部门存在',3,N'EXISTS (SELECT 1 FROM tabDepartment WHERE sName = {值} AND bStop = ''0'')',N'部门不存在或已停用','1',4)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(51,6,N'操作员存在',3,N'EXISTS (SELECT 1 FROM tabOperator WHERE sName = {值} AND bStop = ''0'')',N'操作员不存在或已停用','1',5)
	<go>
	insert into tabDataRule(RuleID,CatID,sName,iRuleType,sExpress,sErrMsg,bSys,iOrd) values(52,6,N'未被引用',3,N'NOT EXISTS (SELECT 1 FROM {参数1} WHERE {参数2} = {值})',N'该资料已被引用，不能修改','1',6)
	<go>
	insert into tabBomNodeType(NodeTypeID,sName,bCanHaveChild,iOrd) values(1,N'产品','1',1)
	<go>
	insert into tabBomNodeType(NodeTypeID,sName,bCanHaveChild,iOrd) values(2,N'半成品','1',2)
	<go>
	insert into tabBomNodeType(NodeTypeID,sName,bCanHaveChild,iOrd) values(3,N'原材料','0',3)
	<go>
	insert into tabBomNodeType(NodeTypeID,sName,bCanHaveChild,iOrd) values(4,N'包装材料','0',4)
	<go>
	insert into tabBomNodeType(NodeTypeID,sName,bCanHaveChild,iOrd) values(5,N'虚拟件','1',5)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998001,N'部门',1,NULL,3,N'系统部门档案（只读）','1',1,'20160301',1)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998002,N'操作员',1,NULL,3,N'系统操作员档案（只读）','1',1,'20160301',2)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998003,N'角色',1,NULL,3,N'系统角色（只读）','1',1,'20160301',3)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998004,N'报表',1,NULL,3,N'已设计的报表（只读）','1',1,'20160301',4)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998005,N'报表记录',1,NULL,3,N'所有报表的填报记录（只读）','1',1,'20160301',5)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998006,N'流程待办',1,NULL,3,N'流程任务及其处理状态（只读）','1',1,'20160301',6)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998007,N'登录日志',1,NULL,3,N'操作员登录与退出记录（只读）','1',1,'20160301',7)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998008,N'企业信息',1,NULL,3,N'本企业的基本信息（只读）','1',1,'20160301',8)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998009,N'全局变量',1,NULL,3,N'公式中可引用的全局变量（只读）','1',1,'20160301',9)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998010,N'数据类型',1,NULL,3,N'字段可选的数据类型（只读）','1',1,'20160301',10)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998011,N'通讯录',0,NULL,2,N'内部及外部联系人','1',1,'20160301',2)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998012,N'日程安排',0,NULL,2,N'个人与部门日程','1',1,'20160301',3)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998036,N'工作日志',0,NULL,2,N'每日工作记录','1',1,'20160301',4)
	<go>
	insert into tabDIYTable(tabID,tabName,bBase,sOriTabName,CatID,sDesc,bSys,OperID,dCreate,iOrd) values(999998038,N'附件清单',0,NULL,2,N'上传的文件及其内容','1',1,'20160301',5)
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,19,N'姓名',1,20,0,NULL,1,'1',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,20,N'单位',2,100,0,NULL,2,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,21,N'职务',1,50,0,NULL,3,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,22,N'手机',16,30,0,NULL,4,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,23,N'办公电话',19,30,0,NULL,5,'0',NULL,110,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,24,N'电子邮箱',17,100,0,NULL,6,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,25,N'地址',2,200,0,NULL,7,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,26,N'生日',9,0,0,NULL,8,'0',NULL,90,'yyyy-mm-dd','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998011,27,N'备注',2,200,0,NULL,9,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,28,N'主题',2,100,0,NULL,1,'1',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,29,N'开始时间',10,0,0,NULL,2,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,30,N'结束时间',10,0,0,NULL,3,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,31,N'地点',2,100,0,NULL,4,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,32,N'参与人',2,200,0,NULL,5,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,33,N'提前提醒(分钟)',4,0,0,NULL,6,'0',N'15',60,'0','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,34,N'状态',20,20,0,NULL,7,'0',N'未开始',90,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,35,N'备注',2,200,0,NULL,8,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998012,36,N'私有',12,0,0,NULL,9,'0',N'0',50,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,37,N'日期',9,0,0,NULL,1,'1',NULL,90,'yyyy-mm-dd','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,38,N'工作内容',3,0,0,NULL,2,'0',NULL,240,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,39,N'用时(小时)',5,0,2,NULL,3,'0',NULL,80,'0.00','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,40,N'完成情况',20,20,0,NULL,4,'0',NULL,90,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,41,N'明日计划',3,0,0,NULL,5,'0',NULL,240,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,42,N'问题与建议',2,200,0,NULL,6,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,43,N'填写人',1,20,0,NULL,7,'0',N'[当前操作员]',100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998036,44,N'所属部门',1,50,0,NULL,8,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,45,N'文件名',2,200,0,NULL,1,'1',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,46,N'文件类型',1,20,0,NULL,2,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,47,N'文件大小(KB)',4,0,0,NULL,3,'0',NULL,60,'0','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,48,N'上传时间',10,0,0,NULL,4,'0',N'[当前日期]',140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,49,N'上传人',1,20,0,NULL,5,'0',N'[当前操作员]',100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,50,N'文件内容',14,0,0,NULL,6,'0',NULL,120,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,51,N'说明',2,200,0,NULL,7,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998038,52,N'校验码',15,64,0,NULL,8,'0',NULL,90,NULL,'1')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998001,53,N'部门编码',15,20,0,NULL,1,'1',NULL,90,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998001,54,N'部门名称',1,50,0,NULL,2,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998001,55,N'上级部门',1,50,0,NULL,3,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998001,56,N'负责人',1,20,0,NULL,4,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998001,57,N'电话',19,30,0,NULL,5,'0',NULL,110,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998001,58,N'停用',12,0,0,NULL,6,'0',NULL,50,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998002,59,N'登录名',1,30,0,NULL,1,'1',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998002,60,N'姓名',1,20,0,NULL,2,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998002,61,N'部门',1,50,0,NULL,3,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998002,62,N'手机',16,20,0,NULL,4,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998002,63,N'电子邮箱',17,100,0,NULL,5,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998002,64,N'管理员',12,0,0,NULL,6,'0',NULL,50,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998002,65,N'停用',12,0,0,NULL,7,'0',NULL,50,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998003,66,N'角色名称',1,50,0,NULL,1,'1',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998003,67,N'说明',2,200,0,NULL,2,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998003,68,N'系统角色',12,0,0,NULL,3,'0',NULL,50,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998004,69,N'报表名称',2,100,0,NULL,1,'1',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998004,70,N'类别',1,50,0,NULL,2,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998004,71,N'说明',2,200,0,NULL,3,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998004,72,N'流程',2,100,0,NULL,4,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998004,73,N'已发布',12,0,0,NULL,5,'0',NULL,50,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998004,74,N'创建日期',9,0,0,NULL,6,'0',NULL,90,'yyyy-mm-dd','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,75,N'报表',2,100,0,NULL,1,'1',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,76,N'填报日期',10,0,0,NULL,2,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,77,N'修改日期',10,0,0,NULL,3,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,78,N'部门',1,50,0,NULL,4,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,79,N'填报人',1,20,0,NULL,5,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,80,N'摘要',2,100,0,NULL,6,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,81,N'状态',1,10,0,NULL,7,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,82,N'锁定',12,0,0,NULL,8,'0',NULL,50,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998005,83,N'最后修改人',1,20,0,NULL,9,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,84,N'流程',2,100,0,NULL,1,'1',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,85,N'报表',2,100,0,NULL,2,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,86,N'岗位',1,50,0,NULL,3,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,87,N'处理人',1,20,0,NULL,4,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,88,N'发送人',1,20,0,NULL,5,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,89,N'发送时间',10,0,0,NULL,6,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,90,N'完成时间',10,0,0,NULL,7,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998006,91,N'状态',1,10,0,NULL,8,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998007,92,N'操作员',1,20,0,NULL,1,'1',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998007,93,N'登录时间',10,0,0,NULL,2,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998007,94,N'退出时间',10,0,0,NULL,3,'0',NULL,140,'yyyy-mm-dd hh:nn:ss','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998007,95,N'在线分钟',4,0,0,NULL,4,'0',NULL,60,'0','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998007,96,N'计算机',1,50,0,NULL,5,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998007,97,N'IP地址',15,40,0,NULL,6,'0',NULL,90,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998008,98,N'企业名称',2,100,0,NULL,1,'1',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998008,99,N'简称',1,50,0,NULL,2,'0',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998008,100,N'地址',2,200,0,NULL,3,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998008,101,N'电话',19,30,0,NULL,4,'0',NULL,110,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998008,102,N'税号',15,30,0,NULL,5,'0',NULL,90,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998008,103,N'开户银行',2,100,0,NULL,6,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998009,104,N'变量名',1,50,0,NULL,1,'1',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998009,105,N'变量值',2,200,0,NULL,2,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998009,106,N'类型',4,0,0,NULL,3,'0',NULL,60,'0','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998009,107,N'说明',2,100,0,NULL,4,'0',NULL,160,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998010,108,N'类型名称',1,20,0,NULL,1,'1',NULL,100,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998010,109,N'数据库类型',15,30,0,NULL,2,'0',NULL,90,NULL,'0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998010,110,N'长度',4,0,0,NULL,3,'0',NULL,60,'0','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998010,111,N'小数位',4,0,0,NULL,4,'0',NULL,60,'0','0')
	<go>
	insert into tabDIYTableField(tabID,fieldID,sFieldName,DataTypeID,iLen,iDec,sOriFieldName,iOrd,bNotNull,sDefault,iWidth,sFormat,bHide) values(999998010,112,N'显示格式',15,30,0,NULL,5,'0',NULL,90,NULL,'0')
	<go>
	update tabXTCS set SM = '附件编号' where CSMC = 'ACCESSORYID'
	<go>
	update tabXTCS set SM = 'BOM节点编号' where CSMC = 'BOMNODEID'
	<go>
	update tabXTCS set SM = '交叉表升级(一)已完成' where CSMC = 'CROSSTABLE1_UPDATE'
	<go>
	update tabXTCS set SM = '数据记录编号' where CSMC = 'DATAID'
	<go>
	update tabXTCS set SM = '在线日志保留天数' where CSMC = 'DELOLT'
	<go>
	update tabXTCS set SM = '自定义表编号' where CSMC = 'DIYTABLEID'
	<go>
	update tabXTCS set SM = '企业编号' where CSMC = 'ENTERID'
	<go>
	update tabXTCS set SM = '查询方案编号' where CSMC = 'FAID'
	<go>
	update tabXTCS set SM = '流程编号' where CSMC = 'FLOWID'
	<go>
	update tabXTCS set SM = '流程岗位编号' where CSMC = 'FLOWPOSTID'
	<go>
	update tabXTCS set SM = '表格区域编号' where CSMC = 'GRIDID'
	<go>
	update tabXTCS set SM = '数据库语言' where CSMC = 'LANGFLAG'
	<go>
	update tabXTCS set SM = '导航页编号' where CSMC = 'NAVIID'
	<go>
	update tabXTCS set SM = '导航栏编号' where CSMC = 'NAVITABID'
	<go>
	update tabXTCS set SM = '图片编号' where CSMC = 'PICID'
	<go>
	update tabXTCS set SM = '权限编号' where CSMC = 'QXID'
	<go>
	update tabXTCS set SM = '报表编号' where CSMC = 'REPORTID'
	<go>
	update tabXTCS set SM = '数据规则编号' where CSMC = 'RULEID'
	<go>
	update tabXTCS set SM = '短信编号' where CSMC = 'SMSID'
	<go>
	update tabXTCS set SM = '流程任务编号' where CSMC = 'TASKID'
	<go>
	update tabDataType set iAlign = 0 where DataTypeID = 1
	<go>
	update tabDataType set iAlign = 0 where DataTypeID = 2
	<go>
	update tabDataType set iAlign = 0 where DataTypeID = 3
	<go>
	update tabDataType set sFormat = '0' where DataTypeID = 4
	<go>
	update tabDataType set sFormat = '0.00' where DataTypeID = 5
	<go>
	update tabDataType set sFormat = '#,##0.00' where DataTypeID = 6
	<go>
	update tabDataType set sFormat = '#,##0.###' where DataTypeID = 7
	<go>
	update tabDataType set sFormat = '0.00%' where DataTypeID = 8
	<go>
	update tabDataType set sFormat = 'yyyy-mm-dd' where DataTypeID = 9
	<go>
	update tabDataType set sFormat = 'yyyy-mm-dd hh:nn:ss' where DataTypeID = 10
	<go>
	update tabDataType set sFormat = 'hh:nn' where DataTypeID = 11
	<go>
	update tabDataType set iAlign = 1 where DataTypeID = 12
	<go>
	update tabDataType set iAlign = 1 where DataTypeID = 13
	<go>
	update tabDataType set iAlign = 1 where DataTypeID = 14
	<go>
	update tabDataType set sFormat = '@' where DataTypeID = 15
	<go>
	update tabDataType set sFormat = '@' where DataTypeID = 16
	<go>
	update tabDataType set sFormat = '@' where DataTypeID = 17
	<go>
	update tabDataType set sFormat = '@' where DataTypeID = 18
	<go>
	update tabDataType set sFormat = '@' where DataTypeID = 19
	<go>
	update tabDataType set iAlign = 0 where DataTypeID = 20
	<go>
	update tabCAdminR set sName = N'系统管理' where RightID = 1
	<go>
	update tabCAdminR set sName = N'部门管理' where RightID = 4
	<go>
	update tabCAdminR set sName = N'全局变量' where RightID = 7
	<go>
	update tabCAdminR set sName = N'在线用户' where RightID = 10
	<go>
	update tabCAdminR set sName = N'企业信息' where RightID = 13
	<go>
	update tabCAdminR set sName = N'修改数据表' where RightID = 22
	<go>
	update tabCAdminR set sName = N'数据规则' where RightID = 25
	<go>
	update tabCAdminR set sName = N'报表设计' where RightID = 30
	<go>
	update tabCAdminR set sName = N'删除报表' where RightID = 33
	<go>
	update tabCAdminR set sName = N'报表类别' where RightID = 36
	<go>
	update tabCAdminR set sName = N'流程管理' where RightID = 40
	<go>
	update tabCAdminR set sName = N'任务转交' where RightID = 43
	<go>
	update tabCAdminR set sName = N'数据导入' where RightID = 51
	<go>
	update tabCAdminR set sName = N'解除锁定' where RightID = 54
	<go>
	update tabCAdminR set sName = N'短信设置' where RightID = 61
	<go>
	update tabCAdminR set sName = N'定时任务' where RightID = 64
	<go>
	update tabRepToolBtnT set sHint = N'新增一条记录' where BtnID = 1
	<go>
	update tabRepToolBtnT set sHint = N'删除当前记录' where BtnID = 4
	<go>
	update tabRepToolBtnT set sHint = N'转到上一条记录' where BtnID = 7
	<go>
	update tabRepToolBtnT set sHint = N'按条件查询记录' where BtnID = 10
	<go>
	update tabRepToolBtnT set sHint = N'按打印模板打印当前记录' where BtnID = 13
	<go>
	update tabRepToolBtnT set sHint = N'从Excel文件导入明细' where BtnID = 16
	<go>
	update tabRepToolBtnT set sHint = N'退回到上一岗位' where BtnID = 19
	<go>
	update tabRepToolBtnT set sHint = N'查看审批意见和经过' where BtnID = 22
	<go>
	update tabRepToolBtnT set sHint = N'锁定记录，禁止修改' where BtnID = 25
	<go>
	update tabRepToolBtnT set sHint = N'将记录转发给其他操作员' where BtnID = 28
	<go>
	update tabRepToolBtnT set sHint = N'执行取数公式' where BtnID = 31
	<go>
	update tabRepToolBtnT set sHint = N'在当前位置插入明细行' where BtnID = 34
	<go>
	update tabRepToolBtnT set sHint = N'关闭报表' where BtnID = 37
	<go>
	update tabDataRule set sErrMsg = N'手机号码格式不正确' where RuleID = 1
	<go>
	update tabDataRule set sErrMsg = N'网址应以http://或https://开头' where RuleID = 5
	<go>
	update tabDataRule set sErrMsg = N'车牌号码格式不正确' where RuleID = 9
	<go>
	update tabDataRule set sErrMsg = N'必须大于零' where RuleID = 13
	<go>
	update tabDataRule set sErrMsg = N'超过了上限' where RuleID = 17
	<go>
	update tabDataRule set sErrMsg = N'最多两位小数' where RuleID = 21
	<go>
	update tabDataRule set sErrMsg = N'日期不能早于今天' where RuleID = 25
	<go>
	truncate table tabSessionM
	<go>
