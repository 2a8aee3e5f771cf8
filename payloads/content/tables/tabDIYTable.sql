CREATE TABLE tabDIYTable (
	tabID int NOT NULL PRIMARY KEY,
	tabName nvarchar(100) NOT NULL,
	bBase int NOT NULL DEFAULT 0,
	sOriTabName nvarchar(100) NULL,
	CatID int NOT NULL DEFAULT 0,
	sDesc nvarchar(200) NULL,
	bSys char(1) NOT NULL DEFAULT '0',
	OperID int NULL,
	dCreate datetime NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabDIYTable_Cat ON tabDIYTable(CatID, iOrd)
CREATE INDEX I_tabDIYTable_Ori ON tabDIYTable(sOriTabName)
