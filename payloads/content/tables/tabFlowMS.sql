CREATE TABLE tabFlowMS (
	MSID int NOT NULL PRIMARY KEY,
	FlowID int NOT NULL,
	FlowPostID int NOT NULL,
	iMsgType int NOT NULL DEFAULT 0,
	sTemplate nvarchar(500) NULL,
	bEnabled char(1) NOT NULL DEFAULT '1'
)

CREATE INDEX I_tabFlowMS_Post ON tabFlowMS(FlowID, FlowPostID)
