CREATE TABLE tabRepPublish (
	PubID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	OperID int NOT NULL,
	dPublish datetime NOT NULL,
	iVersion int NOT NULL DEFAULT 1,
	sMemo nvarchar(200) NULL
)

CREATE INDEX I_tabRepPublish_RepID ON tabRepPublish(RepID)
