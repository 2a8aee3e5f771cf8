CREATE TABLE tabRLSetting (
	RepID int NOT NULL,
	LinkRepID int NOT NULL,
	sCaption nvarchar(50) NULL,
	sCondition nvarchar(1000) NULL,
	iOrd int NOT NULL DEFAULT 0,
	CONSTRAINT PK_tabRLSetting PRIMARY KEY (RepID, LinkRepID)
)
