CREATE TABLE tabDataType (
	DataTypeID int NOT NULL PRIMARY KEY,
	sName nvarchar(20) NOT NULL,
	sSQLType varchar(30) NOT NULL,
	iLen int NOT NULL DEFAULT 0,
	iDec int NOT NULL DEFAULT 0,
	sFormat varchar(30) NULL,
	iAlign int NOT NULL DEFAULT 0,
	iOrd int NOT NULL DEFAULT 0
)
