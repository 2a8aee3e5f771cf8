CREATE TABLE tabSMSRecv (
	ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
	sPhone varchar(20) NOT NULL,
	sContent nvarchar(500) NULL,
	dRecv datetime NOT NULL,
	bDone char(1) NOT NULL DEFAULT '0'
)

CREATE INDEX I_tabSMSRecv_dRecv ON tabSMSRecv(dRecv)
