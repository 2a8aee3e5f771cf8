CREATE TABLE tabRole (
	RoleID int NOT NULL PRIMARY KEY,
	sName nvarchar(50) NOT NULL,
	sDesc nvarchar(200) NULL,
	bSys char(1) NOT NULL DEFAULT '0',
	iOrd int NOT NULL DEFAULT 0
)

CREATE UNIQUE INDEX I_tabRole_Name ON tabRole(sName)
