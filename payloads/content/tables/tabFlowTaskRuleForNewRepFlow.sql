CREATE TABLE tabFlowTaskRuleForNewRepFlow (
	FlowID int NOT NULL,
	RepID int NOT NULL,
	FormulaID int NOT NULL DEFAULT 0,
	sCondition nvarchar(1000) NULL,
	iOrd int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabFlowTaskRuleForNewRepFlow PRIMARY KEY (FlowID, RepID, iOrd)
)

CREATE INDEX I_tabFlowTaskRuleForNewRepFlow_Rep ON tabFlowTaskRuleForNewRepFlow(RepID)
