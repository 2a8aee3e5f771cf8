CREATE TABLE tabDataRules1 (
	RuleValueID int NOT NULL PRIMARY KEY,
	TabID int NOT NULL,
	FieldID int NOT NULL,
	RuleID int NOT NULL,
	sParam nvarchar(200) NULL,
	sErrMsg nvarchar(200) NULL,
	bEnabled char(1) NOT NULL DEFAULT '1'
)

CREATE INDEX I_tabDataRules1_Field ON tabDataRules1(TabID, FieldID)
