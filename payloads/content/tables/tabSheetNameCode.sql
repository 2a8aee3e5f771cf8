CREATE TABLE tabSheetNameCode (
	RepID int NOT NULL,
	sSheetName nvarchar(50) NOT NULL,
	sCode varchar(20) NOT NULL,
	iOrd int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabSheetNameCode PRIMARY KEY (RepID, sCode)
)
