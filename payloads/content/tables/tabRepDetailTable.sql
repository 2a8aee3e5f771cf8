CREATE TABLE tabRepDetailTable (
	RepID int NOT NULL,
	dtID int NOT NULL,
	tType char(1) NOT NULL DEFAULT '1',
	sSheetName nvarchar(50) NULL,
	iStartRow int NOT NULL DEFAULT 0,
	iStartCol int NOT NULL DEFAULT 0,
	iOrd int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabRepDetailTable PRIMARY KEY (RepID, dtID)
)

CREATE INDEX I_tabRepDetailTable_dtID ON tabRepDetailTable(dtID)
