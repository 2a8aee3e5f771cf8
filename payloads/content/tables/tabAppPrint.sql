CREATE TABLE tabAppPrint (
	PrintID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	sName nvarchar(100) NOT NULL,
	sPrinter nvarchar(100) NULL,
	imgTemplate image NULL,
	iCopies int NOT NULL DEFAULT 1,
	bDefault bit NOT NULL DEFAULT 0,
	OperID int NULL,
	dUpdate datetime NULL
)

CREATE INDEX I_tabAppPrint_RepID ON tabAppPrint(RepID)
