CREATE TABLE tabWxMsgSended (
	ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
	sOpenID varchar(64) NOT NULL,
	sContent nvarchar(500) NULL,
	DataID int NULL,
	dSend datetime NOT NULL,
	iState int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabWxMsgSended_dSend ON tabWxMsgSended(dSend)
