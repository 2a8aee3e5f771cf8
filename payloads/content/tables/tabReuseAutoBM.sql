CREATE TABLE tabReuseAutoBM (
	BMID int NOT NULL,
	sNumber nvarchar(50) NOT NULL,
	dFree datetime NULL,
	CONSTRAINT PK_tabReuseAutoBM PRIMARY KEY (BMID, sNumber)
)
