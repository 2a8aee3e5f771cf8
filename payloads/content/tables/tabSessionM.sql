CREATE TABLE tabSessionM (
	MsgID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
	FromOperID int NOT NULL,
	ToOperID int NOT NULL,
	sMsg nvarchar(500) NOT NULL,
	dTime datetime NOT NULL,
	bRead char(1) NOT NULL DEFAULT '0'
)

CREATE INDEX I_tabSessionM_To ON tabSessionM(ToOperID, bRead)
