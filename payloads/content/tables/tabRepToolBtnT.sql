CREATE TABLE tabRepToolBtnT (
	BtnID int NOT NULL PRIMARY KEY,
	sCaption nvarchar(20) NOT NULL,
	sHint nvarchar(100) NULL,
	sAction varchar(50) NOT NULL,
	iImageIndex int NOT NULL DEFAULT -1,
	iGroup int NOT NULL DEFAULT 0,
	bDefaultVisible char(1) NOT NULL DEFAULT '1',
	iOrd int NOT NULL DEFAULT 0
)

CREATE UNIQUE INDEX I_tabRepToolBtnT_Action ON tabRepToolBtnT(sAction)
