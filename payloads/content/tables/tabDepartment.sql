CREATE TABLE tabDepartment (
	DeptID int NOT NULL PRIMARY KEY,
	ParentID int NOT NULL DEFAULT 0,
	sCode varchar(20) NOT NULL,
	sName nvarchar(50) NOT NULL,
	sManager nvarchar(20) NULL,
	sPhone varchar(30) NULL,
	bStop char(1) NOT NULL DEFAULT '0',
	iOrd int NOT NULL DEFAULT 0
)

CREATE UNIQUE INDEX I_tabDepartment_Code ON tabDepartment(sCode)
CREATE INDEX I_tabDepartment_Parent ON tabDepartment(ParentID)
