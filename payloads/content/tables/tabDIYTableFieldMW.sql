CREATE TABLE tabDIYTableFieldMW (
	tabID int NOT NULL,
	fieldID int NOT NULL,
	OperID int NOT NULL,
	iWidth int NOT NULL,
	bHide char(1) NOT NULL DEFAULT '0',
	CONSTRAINT PK_tabDIYTableFieldMW PRIMARY KEY (tabID, fieldID, OperID)
)
