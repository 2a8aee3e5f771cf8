CREATE TABLE tabFlowPost (
	FlowPostID int NOT NULL PRIMARY KEY,
	FlowID int NOT NULL,
	sName nvarchar(50) NOT NULL,
	iPostType int NOT NULL DEFAULT 1,
	RoleID int NULL,
	OperID int NULL,
	iX int NOT NULL DEFAULT 0,
	iY int NOT NULL DEFAULT 0,
	iTimeLimit int NOT NULL DEFAULT 0,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabFlowPost_Flow ON tabFlowPost(FlowID, iOrd)
