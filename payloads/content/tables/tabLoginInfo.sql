CREATE TABLE tabLoginInfo (
	OperID int NOT NULL,
	sMachine nvarchar(50) NOT NULL,
	sIP varchar(40) NULL,
	dLogin datetime NOT NULL,
	dActive datetime NULL,
	sSessionID varchar(50) NULL,
	CONSTRAINT PK_tabLoginInfo PRIMARY KEY (OperID, sMachine)
)
