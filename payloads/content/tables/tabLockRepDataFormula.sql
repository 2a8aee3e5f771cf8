CREATE TABLE tabLockRepDataFormula (
	RepID int NOT NULL,
	FormulaID int NOT NULL,
	sCondition nvarchar(1000) NULL,
	bUnlock char(1) NOT NULL DEFAULT '0',
	CONSTRAINT PK_tabLockRepDataFormula PRIMARY KEY (RepID, FormulaID)
)

CREATE INDEX I_tabLockRepDataFormula_Formula ON tabLockRepDataFormula(FormulaID)
