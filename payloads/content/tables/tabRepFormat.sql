CREATE TABLE tabRepFormat (
	RepFormatID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	sName nvarchar(100) NOT NULL,
	imgTemplate image NULL,
	iVersion int NOT NULL DEFAULT 1,
	bDefault char(1) NOT NULL DEFAULT '1',
	dUpdate datetime NULL
)

CREATE INDEX I_tabRepFormat_RepID ON tabRepFormat(RepID)
