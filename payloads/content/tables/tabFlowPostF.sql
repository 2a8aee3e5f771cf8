CREATE TABLE tabFlowPostF (
	FlowPostID int NOT NULL,
	TabID int NOT NULL,
	FieldID int NOT NULL,
	iRight int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabFlowPostF PRIMARY KEY (FlowPostID, TabID, FieldID)
)

CREATE INDEX I_tabFlowPostF_Field ON tabFlowPostF(TabID, FieldID)
