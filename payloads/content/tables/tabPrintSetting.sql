CREATE TABLE tabPrintSetting (
	RepID int NOT NULL,
	OperID int NOT NULL,
	sPrinter nvarchar(100) NULL,
	iPaper int NOT NULL DEFAULT 9,
	iOrient int NOT NULL DEFAULT 1,
	fMarginTop float NULL,
	fMarginBottom float NULL,
	fMarginLeft float NULL,
	fMarginRight float NULL,
	CONSTRAINT PK_tabPrintSetting PRIMARY KEY (RepID, OperID)
)
