CREATE TABLE tabDataRuleCategory (
	CatID int NOT NULL PRIMARY KEY,
	sName nvarchar(50) NOT NULL,
	iOrd int NOT NULL DEFAULT 0
)
