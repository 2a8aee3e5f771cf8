CREATE TABLE tabFunction (
	FuncID int NOT NULL PRIMARY KEY,
	ParentID int NOT NULL DEFAULT 0,
	sName nvarchar(50) NOT NULL,
	sCode varchar(50) NOT NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE UNIQUE INDEX I_tabFunction_Code ON tabFunction(sCode)
