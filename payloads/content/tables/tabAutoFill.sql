CREATE TABLE tabAutoFill (
	AFID int NOT NULL PRIMARY KEY,
	TabID int NOT NULL,
	FieldID int NOT NULL,
	iFillType int NOT NULL DEFAULT 0,
	sFillValue nvarchar(200) NULL,
	sCondition nvarchar(500) NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabAutoFill_TabID ON tabAutoFill(TabID, FieldID)
