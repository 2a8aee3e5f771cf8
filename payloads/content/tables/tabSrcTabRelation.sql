CREATE TABLE tabSrcTabRelation (
	SrcTabID int NOT NULL,
	DstTabID int NOT NULL,
	sJoinSQL nvarchar(1000) NULL,
	iJoinType int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabSrcTabRelation PRIMARY KEY (SrcTabID, DstTabID)
)

CREATE INDEX I_tabSrcTabRelation_Dst ON tabSrcTabRelation(DstTabID)
