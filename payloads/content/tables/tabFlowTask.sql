CREATE TABLE tabFlowTask (
	TaskID int NOT NULL PRIMARY KEY,
	FlowID int NOT NULL,
	DataID int NOT NULL,
	FlowPostID int NOT NULL,
	OperID int NOT NULL,
	SendOperID int NULL,
	dSend datetime NOT NULL,
	dDone datetime NULL,
	iState int NOT NULL DEFAULT 0,
	sOpinion nvarchar(500) NULL
)

CREATE INDEX I_tabFlowTask_Oper ON tabFlowTask(OperID, iState)
CREATE INDEX I_tabFlowTask_Data ON tabFlowTask(DataID)
