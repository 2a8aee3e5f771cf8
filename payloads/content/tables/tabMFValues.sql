CREATE TABLE tabMFValues (
	TabID int NOT NULL,
	FieldID int NOT NULL,
	ID int NOT NULL,
	iOrd int NOT NULL,
	iSeq int NOT NULL,
	sValue nvarchar(200) NULL,
	CONSTRAINT PK_tabMFValues PRIMARY KEY (TabID, FieldID, ID, iOrd, iSeq)
)
