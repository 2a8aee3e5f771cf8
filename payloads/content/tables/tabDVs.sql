CREATE TABLE tabDVs (
	DVID int NOT NULL,
	iOrd int NOT NULL,
	sFieldName varchar(50) NOT NULL,
	sCaption nvarchar(50) NULL,
	iWidth int NOT NULL DEFAULT 80,
	iSumType int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabDVs PRIMARY KEY (DVID, iOrd)
)
