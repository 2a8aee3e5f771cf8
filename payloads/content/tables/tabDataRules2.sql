CREATE TABLE tabDataRules2 (
	RuleValueID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	sName nvarchar(100) NULL,
	sCondition nvarchar(1000) NOT NULL,
	sErrMsg nvarchar(200) NULL,
	ConditionIDs varchar(500) NULL,
	iLevel int NOT NULL DEFAULT 0,
	bEnabled char(1) NOT NULL DEFAULT '1',
	NConditionIDs ntext NULL
)

CREATE INDEX I_tabDataRules2_RepID ON tabDataRules2(RepID)
