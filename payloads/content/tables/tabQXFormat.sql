CREATE TABLE tabQXFormat (
	FormatID int NOT NULL PRIMARY KEY,
	sName nvarchar(50) NOT NULL,
	iRight int NOT NULL DEFAULT 0,
	sDesc nvarchar(200) NULL
)
