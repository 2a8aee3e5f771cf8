CREATE TABLE tabOperator (
	OperID int NOT NULL PRIMARY KEY,
	sLoginName nvarchar(30) NOT NULL,
	sName nvarchar(20) NOT NULL,
	sPassword varchar(64) NULL,
	DeptID int NOT NULL DEFAULT 0,
	sMobile varchar(20) NULL,
	sEmail varchar(100) NULL,
	bAdmin char(1) NOT NULL DEFAULT '0',
	bStop char(1) NOT NULL DEFAULT '0',
	dCreate datetime NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE UNIQUE INDEX I_tabOperator_Login ON tabOperator(sLoginName)
CREATE INDEX I_tabOperator_Dept ON tabOperator(DeptID)
