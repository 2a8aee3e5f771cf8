CREATE TABLE tabRepGrid (
	GridID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	dtID int NOT NULL,
	sSheetName nvarchar(50) NOT NULL,
	sRange varchar(50) NOT NULL,
	bAutoExpand char(1) NOT NULL DEFAULT '1'
)

CREATE INDEX I_tabRepGrid_Rep ON tabRepGrid(RepID, dtID)
