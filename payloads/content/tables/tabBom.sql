CREATE TABLE tabBom (
	BomID int NOT NULL PRIMARY KEY,
	NodeID int NOT NULL,
	ParentNodeID int NOT NULL DEFAULT 0,
	ItemTabID int NULL,
	ItemID int NULL,
	fQty float NOT NULL DEFAULT 1,
	fLossRate float NULL,
	sUnit nvarchar(20) NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabBom_NodeID ON tabBom(NodeID)
CREATE INDEX I_tabBom_Parent ON tabBom(ParentNodeID)
