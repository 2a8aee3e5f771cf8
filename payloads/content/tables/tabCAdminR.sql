CREATE TABLE tabCAdminR (
	RightID int NOT NULL PRIMARY KEY,
	ParentID int NOT NULL DEFAULT 0,
	sName nvarchar(50) NOT NULL,
	sCode varchar(30) NOT NULL,
	iOrd int NOT NULL DEFAULT 0,
	bEnabled char(1) NOT NULL DEFAULT '1'
)

CREATE UNIQUE INDEX I_tabCAdminR_Code ON tabCAdminR(sCode)
