CREATE TABLE tabFlow (
	FlowID int NOT NULL PRIMARY KEY,
	sName nvarchar(100) NOT NULL,
	RepID int NOT NULL,
	bEnabled char(1) NOT NULL DEFAULT '1',
	sDesc nvarchar(200) NULL,
	OperID int NULL,
	dCreate datetime NULL
)

CREATE INDEX I_tabFlow_RepID ON tabFlow(RepID)
