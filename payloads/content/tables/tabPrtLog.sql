CREATE TABLE tabPrtLog (
	ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	DataID int NOT NULL,
	OperID int NOT NULL,
	dPrint datetime NOT NULL,
	iCopies int NOT NULL DEFAULT 1
)

CREATE INDEX I_tabPrtLog_Data ON tabPrtLog(DataID)
