CREATE TABLE tabEntFlow (
	EntFlowID int NOT NULL PRIMARY KEY,
	EnterID int NOT NULL,
	FlowID int NOT NULL,
	sName nvarchar(100) NULL,
	bEnabled char(1) NOT NULL DEFAULT '1'
)

CREATE INDEX I_tabEntFlow_Flow ON tabEntFlow(FlowID)
