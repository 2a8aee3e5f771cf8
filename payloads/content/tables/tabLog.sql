CREATE TABLE tabLog (
	LogID int NOT NULL PRIMARY KEY,
	OperID int NOT NULL,
	dTime datetime NOT NULL,
	sAction nvarchar(50) NOT NULL,
	sObject nvarchar(100) NULL,
	sMachine nvarchar(50) NULL,
	sDesc nvarchar(500) NULL
)

CREATE INDEX I_tabLog_dTime ON tabLog(dTime)
CREATE INDEX I_tabLog_OperID ON tabLog(OperID)
