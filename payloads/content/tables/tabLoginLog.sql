CREATE TABLE tabLoginLog (
	ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
	OperID int NOT NULL,
	dLogin datetime NOT NULL,
	dLogout datetime NULL,
	sMachine nvarchar(50) NULL,
	sIP varchar(40) NULL
)

CREATE INDEX I_tabLoginLog_Oper ON tabLoginLog(OperID, dLogin)
