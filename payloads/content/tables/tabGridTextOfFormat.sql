CREATE TABLE tabGridTextOfFormat (
	GridID int NOT NULL,
	iOrd int NOT NULL,
	sText nvarchar(500) NULL,
	CONSTRAINT PK_tabGridTextOfFormat PRIMARY KEY (GridID, iOrd)
)
