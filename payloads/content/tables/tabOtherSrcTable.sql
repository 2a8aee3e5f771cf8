CREATE TABLE tabOtherSrcTable (
	SrcID int NOT NULL,
	TabID int NOT NULL,
	sSrcTabName nvarchar(100) NOT NULL,
	sSelectSQL text NULL,
	dRefresh datetime NULL,
	CONSTRAINT PK_tabOtherSrcTable PRIMARY KEY (SrcID, TabID)
)
