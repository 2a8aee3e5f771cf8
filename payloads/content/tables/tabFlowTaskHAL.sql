CREATE TABLE tabFlowTaskHAL (
	TaskID int NOT NULL,
	iOrd int NOT NULL,
	OperID int NOT NULL,
	dTime datetime NOT NULL,
	iAction int NOT NULL DEFAULT 0,
	sOpinion nvarchar(500) NULL,
	CONSTRAINT PK_tabFlowTaskHAL PRIMARY KEY (TaskID, iOrd)
)

CREATE INDEX I_tabFlowTaskHAL_Oper ON tabFlowTaskHAL(OperID, dTime)
