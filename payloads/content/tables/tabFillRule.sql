CREATE TABLE tabFillRule (
	RuleID int NOT NULL PRIMARY KEY,
	FormulaID int NOT NULL,
	TabID int NOT NULL,
	FieldID int NOT NULL,
	SrcFieldSQL nvarchar(1000) NULL,
	iFillType int NOT NULL DEFAULT 0,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabFillRule_FormulaID ON tabFillRule(FormulaID, iOrd)
