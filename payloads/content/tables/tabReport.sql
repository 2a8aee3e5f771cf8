CREATE TABLE tabReport (
	RepID int NOT NULL PRIMARY KEY,
	RepName nvarchar(100) NOT NULL,
	CatID int NOT NULL DEFAULT 0,
	sDesc nvarchar(200) NULL,
	FlowID int NOT NULL DEFAULT 0,
	bPublished char(1) NOT NULL DEFAULT '0',
	sNoPrefix nvarchar(20) NULL,
	OperID int NULL,
	dCreate datetime NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabReport_Cat ON tabReport(CatID, iOrd)
