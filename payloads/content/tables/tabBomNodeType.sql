CREATE TABLE tabBomNodeType (
	NodeTypeID int NOT NULL PRIMARY KEY,
	sName nvarchar(50) NOT NULL,
	bCanHaveChild char(1) NOT NULL DEFAULT '1',
	iOrd int NOT NULL DEFAULT 0
)
