CREATE TABLE tabAutoBM (
	BMID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	TabID int NOT NULL,
	FieldID int NOT NULL,
	sPrefix nvarchar(20) NULL,
	sDateFmt varchar(20) NULL,
	iSerialLen int NOT NULL DEFAULT 4,
	iCurNo int NOT NULL DEFAULT 0,
	sResetBy char(1) NOT NULL DEFAULT 'N',
	dLastDate datetime NULL,
	bReuse char(1) NOT NULL DEFAULT '0'
)

CREATE UNIQUE INDEX I_tabAutoBM_Field ON tabAutoBM(TabID, FieldID)
CREATE INDEX I_tabAutoBM_RepID ON tabAutoBM(RepID)
