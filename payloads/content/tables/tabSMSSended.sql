CREATE TABLE tabSMSSended (
	SMSID int NOT NULL PRIMARY KEY,
	sPhone varchar(20) NOT NULL,
	sContent nvarchar(500) NULL,
	DataID int NULL,
	OperID int NULL,
	dSend datetime NOT NULL,
	iState int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabSMSSended_dSend ON tabSMSSended(dSend)
