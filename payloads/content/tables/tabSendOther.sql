CREATE TABLE tabSendOther (
	SendID int NOT NULL PRIMARY KEY,
	DataID int NOT NULL,
	FromOperID int NOT NULL,
	ToOperID int NOT NULL,
	dSend datetime NOT NULL,
	bRead char(1) NOT NULL DEFAULT '0',
	sMemo nvarchar(200) NULL
)

CREATE INDEX I_tabSendOther_To ON tabSendOther(ToOperID, bRead)
