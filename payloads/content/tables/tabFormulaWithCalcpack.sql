CREATE TABLE tabFormulaWithCalcpack (
	FormulaID int NOT NULL,
	CalcFormulaID int NOT NULL,
	iOrd int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabFormulaWithCalcpack PRIMARY KEY (FormulaID, CalcFormulaID)
)
