CREATE TABLE tabBomTree (
	NodeID int NOT NULL PRIMARY KEY,
	ParentID int NOT NULL DEFAULT 0,
	NodeTypeID int NOT NULL,
	sName nvarchar(100) NOT NULL,
	sCode varchar(50) NULL,
	iLevel int NOT NULL DEFAULT 0,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabBomTree_Parent ON tabBomTree(ParentID)
CREATE INDEX I_tabBomTree_Code ON tabBomTree(sCode)
