CREATE TABLE tabFormula (
	FormulaID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	FormulaName nvarchar(100) NOT NULL,
	FormulaType int NOT NULL DEFAULT 0,
	sWhereSQL nvarchar(2000) NULL,
	sOrderSQL nvarchar(200) NULL,
	iTrigger int NOT NULL DEFAULT 0,
	bEnabled char(1) NOT NULL DEFAULT '1',
	iOrd int NOT NULL DEFAULT 0,
	sOther varchar(100) NULL
)

CREATE INDEX I_tabFormula_RepID ON tabFormula(RepID, iOrd)
