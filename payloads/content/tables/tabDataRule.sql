CREATE TABLE tabDataRule (
	RuleID int NOT NULL PRIMARY KEY,
	CatID int NOT NULL,
	sName nvarchar(50) NOT NULL,
	iRuleType int NOT NULL DEFAULT 1,
	sExpress nvarchar(400) NOT NULL,
	sErrMsg nvarchar(200) NULL,
	bSys char(1) NOT NULL DEFAULT '1',
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabDataRule_CatID ON tabDataRule(CatID, iOrd)
