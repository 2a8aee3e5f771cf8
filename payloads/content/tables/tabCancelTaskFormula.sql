CREATE TABLE tabCancelTaskFormula (
	FlowID int NOT NULL,
	FlowPostID int NOT NULL,
	FormulaID int NOT NULL,
	iOrd int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabCancelTaskFormula PRIMARY KEY (FlowID, FlowPostID, FormulaID)
)

CREATE INDEX I_tabCancelTaskFormula_Formula ON tabCancelTaskFormula(FormulaID)
