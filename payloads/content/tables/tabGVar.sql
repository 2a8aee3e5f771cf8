CREATE TABLE tabGVar (
	GVarID int NOT NULL PRIMARY KEY,
	sName nvarchar(50) NOT NULL,
	sValue nvarchar(200) NULL,
	iType int NOT NULL DEFAULT 0,
	sDesc nvarchar(100) NULL
)

CREATE UNIQUE INDEX I_tabGVar_Name ON tabGVar(sName)
