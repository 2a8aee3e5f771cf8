CREATE TABLE tabGridFormat (
	GridID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	sSheetName nvarchar(50) NOT NULL,
	sRange varchar(50) NOT NULL,
	sFormat text NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabGridFormat_RepID ON tabGridFormat(RepID)
