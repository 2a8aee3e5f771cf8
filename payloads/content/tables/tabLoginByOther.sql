CREATE TABLE tabLoginByOther (
	OperID int NOT NULL,
	OtherOperID int NOT NULL,
	dFrom datetime NOT NULL,
	dTo datetime NULL,
	sMemo nvarchar(200) NULL,
	CONSTRAINT PK_tabLoginByOther PRIMARY KEY (OperID, OtherOperID)
)
