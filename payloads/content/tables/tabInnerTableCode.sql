CREATE TABLE tabInnerTableCode (
	iTabID int NOT NULL,
	sCode text NULL,
	iFormulaID int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabInnerTableCode_TabID ON tabInnerTableCode(iTabID)
