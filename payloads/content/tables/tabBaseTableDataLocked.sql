CREATE TABLE tabBaseTableDataLocked (
	TabID int NOT NULL,
	ID int NOT NULL,
	OperID int NOT NULL,
	dLock datetime NOT NULL,
	sMachine nvarchar(50) NULL,
	CONSTRAINT PK_tabBaseTableDataLocked PRIMARY KEY (TabID, ID)
)

CREATE INDEX I_tabBaseTableDataLocked_Oper ON tabBaseTableDataLocked(OperID)
