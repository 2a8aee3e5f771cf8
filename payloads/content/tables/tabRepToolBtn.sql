CREATE TABLE tabRepToolBtn (
	RepID int NOT NULL,
	BtnID int NOT NULL,
	sCaption nvarchar(20) NULL,
	bVisible char(1) NOT NULL DEFAULT '1',
	iOrd int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabRepToolBtn PRIMARY KEY (RepID, BtnID)
)
