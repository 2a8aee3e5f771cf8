CREATE TABLE tabFlowLink (
	FlowLinkID int NOT NULL PRIMARY KEY,
	FlowID int NOT NULL,
	FromPostID int NOT NULL,
	ToPostID int NOT NULL,
	sCondition nvarchar(1000) NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabFlowLink_Flow ON tabFlowLink(FlowID, FromPostID)
