CREATE TABLE tabRepDataB (
	AccessoryID int NOT NULL PRIMARY KEY,
	DataID int NOT NULL,
	sFileName nvarchar(200) NOT NULL,
	imgFile image NULL,
	iSize int NOT NULL DEFAULT 0,
	OperID int NULL,
	dUpload datetime NULL
)

CREATE INDEX I_tabRepDataB_DataID ON tabRepDataB(DataID)
