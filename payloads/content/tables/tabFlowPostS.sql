CREATE TABLE tabFlowPostS (
	DataID int NOT NULL,
	FlowPostID int NOT NULL,
	FlowID int NOT NULL,
	OperID int NULL,
	dSend datetime NOT NULL,
	iState int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabFlowPostS PRIMARY KEY (DataID, FlowPostID)
)

CREATE INDEX I_tabFlowPostS_Flow ON tabFlowPostS(FlowID, FlowPostID)
