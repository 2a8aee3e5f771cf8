CREATE TABLE tabDataRules3 (
	RuleValueID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	SrcTabID int NOT NULL,
	DstTabID int NOT NULL,
	sCheckSQL text NULL,
	sErrMsg nvarchar(200) NULL,
	bEnabled char(1) NOT NULL DEFAULT '1'
)

CREATE INDEX I_tabDataRules3_RepID ON tabDataRules3(RepID)
