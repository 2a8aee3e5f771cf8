CREATE TABLE tabDIYTableField (
	tabID int NOT NULL,
	fieldID int NOT NULL,
	sFieldName nvarchar(50) NOT NULL,
	DataTypeID int NOT NULL,
	iLen int NOT NULL DEFAULT 0,
	iDec int NOT NULL DEFAULT 0,
	sOriFieldName nvarchar(50) NULL,
	iOrd int NOT NULL DEFAULT 0,
	bNotNull char(1) NOT NULL DEFAULT '0',
	sDefault nvarchar(100) NULL,
	iWidth int NOT NULL DEFAULT 80,
	sFormat varchar(30) NULL,
	bHide char(1) NOT NULL DEFAULT '0',
	CONSTRAINT PK_tabDIYTableField PRIMARY KEY (tabID, fieldID)
)

CREATE UNIQUE INDEX I_tabDIYTableField_FieldID ON tabDIYTableField(fieldID)
CREATE INDEX I_tabDIYTableField_Ord ON tabDIYTableField(tabID, iOrd)
