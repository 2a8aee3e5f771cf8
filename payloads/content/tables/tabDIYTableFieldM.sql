CREATE TABLE tabDIYTableFieldM (
	tabID int NOT NULL,
	fieldID int NOT NULL,
	iOrd int NOT NULL,
	sValue nvarchar(100) NOT NULL,
	CONSTRAINT PK_tabDIYTableFieldM PRIMARY KEY (tabID, fieldID, iOrd)
)
