CREATE TABLE tabCategory (
	CatID int NOT NULL PRIMARY KEY,
	ParentID int NOT NULL DEFAULT 0,
	sName nvarchar(50) NOT NULL,
	iType int NOT NULL DEFAULT 1,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabCategory_Parent ON tabCategory(ParentID, iOrd)
