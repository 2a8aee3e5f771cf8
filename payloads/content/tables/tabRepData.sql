CREATE TABLE tabRepData (
	DataID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL DEFAULT '0',
	bLocked char(1) NOT NULL DEFAULT '0',
	bCanViewWhenNoFinished char(1) NOT NULL DEFAULT '1',
	OperID2 int NOT NULL DEFAULT 0,
	dUpdate2 datetime NULL
)

CREATE INDEX I_tabRepData_RepID ON tabRepData(RepID, FillDate)
CREATE INDEX I_tabRepData_FVR ON tabRepData(bIsFinish, bCanViewWhenNoFinished, RepID)
CREATE INDEX I_tabRepData_Oper ON tabRepData(OperID)
