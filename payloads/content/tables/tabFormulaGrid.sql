CREATE TABLE tabFormulaGrid (
	FormulaID int NOT NULL,
	iOrd int NOT NULL,
	sSheetName nvarchar(50) NOT NULL,
	sCell varchar(20) NOT NULL,
	sFieldName varchar(50) NULL,
	CONSTRAINT PK_tabFormulaGrid PRIMARY KEY (FormulaID, iOrd)
)
